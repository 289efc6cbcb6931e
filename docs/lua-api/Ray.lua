---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Ray
---@field direction Vector3 read-only
---@field origin Vector3 read-only
---@overload fun(arg1: Vector3, arg2: Vector3): Ray
Ray = {}

---@param arg1 Vector3
---@param arg2 Vector3
---@return number?
function Ray:DistanceToPlane(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 Vector3
---@return Ray
function Ray.New(arg1, arg2) end

---@param arg1 number
---@return Vector3
function Ray:PointAt(arg1) end
