---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RigidBody: Component
---@field velocity Vector3
RigidBody = {}

---@param arg1 Vector3
function RigidBody:AddForce(arg1) end
