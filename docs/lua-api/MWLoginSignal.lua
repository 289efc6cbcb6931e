---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWLoginSignal: SignalSet
---@field OnCloseClick Signal read-only
---@field OnLoginClick Signal read-only
---@field OnMailSendCodeClick Signal read-only
---@field OnPhoneClick Signal read-only, dispatches (boolean)
---@field OnReturnClick Signal read-only
---@field OnSendCodeClick Signal read-only
---@field OnVerCodeClick Signal read-only, dispatches (boolean)
---@overload fun(): MWLoginSignal
MWLoginSignal = {}

---@return MWLoginSignal
function MWLoginSignal.New() end
