---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBEventSystemExt
NBEventSystemExt = {}

---@param arg1 Vector2
---@return Entity[]
function NBEventSystemExt.RaycastAllCheckThrough(arg1) end
