---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Physics
Physics = {}

---@param arg1 Ray
---@param arg2? number
---@param arg3? integer|string
---@return RayHit?
function Physics.Cast(arg1, arg2, arg3) end

---@param arg1 Ray
---@param arg2? number
---@param arg3? integer|string
---@return RayHit[]
function Physics.CastAll(arg1, arg2, arg3) end
