---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Navigation
Navigation = {}

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3? integer
---@return NavPath
function Navigation.FindPath(arg1, arg2, arg3) end

---@param arg1 Vector3
---@param arg2 number
---@param arg3? integer
---@return Vector3?
function Navigation.NearestPoint(arg1, arg2, arg3) end
