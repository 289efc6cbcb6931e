---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Texture: Asset
---@field Height integer read-only
---@field Width integer read-only
Texture = {}

---@param arg1 integer
---@param arg2 integer
---@return Color
function Texture:GetPixel(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 Color
function Texture:SetPixel(arg1, arg2, arg3) end
