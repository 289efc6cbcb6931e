---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWLoginTypeSignal: SignalSet
---@field onCloseClick Signal read-only
---@field onFacebookClick Signal read-only
---@field onMailClick Signal read-only
---@field onPhoneClick Signal read-only
---@field onRapidClick Signal read-only
---@field onReturnClick Signal read-only
---@overload fun(): MWLoginTypeSignal
MWLoginTypeSignal = {}

---@return MWLoginTypeSignal
function MWLoginTypeSignal.New() end
