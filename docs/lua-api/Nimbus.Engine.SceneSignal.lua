---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Nimbus.Engine.SceneSignal: SignalSet
---@field appearElement Signal read-only, dispatches (any)
---@field collision Signal read-only, dispatches (any, any)
---@field disappearElement Signal read-only, dispatches (any)
---@field interactive Signal read-only, dispatches (integer, BaseElement, Vector3)
---@field progress Signal read-only
---@field status Signal read-only
---@field trigger Signal read-only, dispatches (any, Collider?)
---@field walk_arrived Signal read-only, dispatches (SceneCharacter, Vector3)
---@field walk_ready Signal read-only, dispatches (SceneCharacter, Vector3)
---@field walk_sendpath Signal read-only, dispatches (SceneCharacter, Vector3)
---@field walk_through Signal read-only, dispatches (SceneCharacter, Vector3)
---@field walk_unable Signal read-only, dispatches (SceneCharacter, Vector3)
Nimbus.Engine.SceneSignal = {}
