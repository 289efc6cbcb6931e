---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBImageEx
NBImageEx = {}

---@param arg1 Graphic
---@return number
function NBImageEx.AlphaGetter(arg1) end

---@param arg1 Graphic
---@param arg2 number
function NBImageEx.AlphaSetter(arg1, arg2) end

---@param arg1 Graphic
---@param arg2 number
---@param arg3 number
---@return Tween
function NBImageEx.DOFade(arg1, arg2, arg3) end
