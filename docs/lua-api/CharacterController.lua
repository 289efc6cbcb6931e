---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CharacterController: Collider, Component
CharacterController = {}

---@param arg1 Vector3
function CharacterController:Move(arg1) end
