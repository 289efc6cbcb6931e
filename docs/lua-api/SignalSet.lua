---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SignalSet
---@field numListeners integer read-only
---@overload fun(): SignalSet
SignalSet = {}

---@return SignalSet
function SignalSet.New() end

---@param arg1 string
---@return Signal
function SignalSet:getSignal(arg1) end
