---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class EngineSignal: SignalSet
---@field LoginSuccess Signal read-only
---@field started Signal read-only
EngineSignal = {}
