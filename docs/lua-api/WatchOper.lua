---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class WatchOper: TimeoutOper
---@overload fun(arg1: Signal): WatchOper
WatchOper = {}

---@param arg1 Signal
---@return WatchOper
function WatchOper.New(arg1) end
