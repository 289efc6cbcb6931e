---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWAccCenterSignal: SignalSet
---@field OnBindingClick Signal read-only
---@field OnChangeClick Signal read-only
---@field OnCloseClick Signal read-only
---@field OnExitClick Signal read-only
---@field OnNextClick Signal read-only
---@field OnReturnClick Signal read-only
---@field OnSetPwClick Signal read-only
---@field OnShowPWClick Signal read-only
---@overload fun(): MWAccCenterSignal
MWAccCenterSignal = {}

---@return MWAccCenterSignal
function MWAccCenterSignal.New() end
