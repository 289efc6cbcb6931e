---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class DialogSignal: SignalSet
---@field clearDialog Signal read-only
---@field instance DialogSignal? static, read-only
---@field unloadHoldOnRes Signal read-only
DialogSignal = {}
