---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBGameObjectSignal: SignalSet
---@field Appear Signal read-only, dispatches (integer)
---@field DisAppear Signal read-only, dispatches (integer)
---@field MainModelFinish Signal read-only, dispatches (integer)
NBGameObjectSignal = {}
