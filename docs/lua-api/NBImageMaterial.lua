---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBImageMaterial: NBImage, Component
---@field m_Duration number
NBImageMaterial = {}

---@param arg1 number
---@overload fun(self: NBImageMaterial, arg1: number, arg2: integer, arg3: integer, arg4: string[])
function NBImageMaterial:SetProgress(arg1) end

---@param arg1 number
---@param arg2 integer
---@param arg3 integer
---@param arg4 string[]
---@return integer
function NBImageMaterial:SetSpriteOnProgress(arg1, arg2, arg3, arg4) end
