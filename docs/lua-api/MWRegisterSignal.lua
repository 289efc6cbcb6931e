---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWRegisterSignal: SignalSet
---@field onAgreeClick Signal read-only
---@field onCloseClick Signal read-only
---@field onLoginClick Signal read-only
---@field onProtocolClick Signal read-only
---@field onReturnClick Signal read-only
---@field onVerCodeClick Signal read-only
---@field onVerMailClick Signal read-only
---@overload fun(): MWRegisterSignal
MWRegisterSignal = {}

---@return MWRegisterSignal
function MWRegisterSignal.New() end
