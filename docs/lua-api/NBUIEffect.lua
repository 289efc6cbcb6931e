---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBUIEffect: NBU3dEffect
---@overload fun(arg1: integer): NBUIEffect
NBUIEffect = {}

---@param arg1 integer
---@return NBUIEffect
function NBUIEffect.New(arg1) end
