---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SignalMono: Component
---@field numListeners integer read-only
SignalMono = {}

---@param arg1 string
---@return Signal?
function SignalMono:getSignal(arg1) end
