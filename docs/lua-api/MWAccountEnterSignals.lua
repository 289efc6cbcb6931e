---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWAccountEnterSignals: SignalSet
---@field onCloseClick Signal read-only
---@field onMailNextClick Signal read-only
---@field onPhoneNextClick Signal read-only
---@field onReturnClick Signal read-only
---@overload fun(): MWAccountEnterSignals
MWAccountEnterSignals = {}

---@return MWAccountEnterSignals
function MWAccountEnterSignals.New() end
