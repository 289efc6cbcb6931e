---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SDKListUISignals: SignalSet
---@field RevertInputs Signal read-only, dispatches (boolean)
---@field SetlocalServer Signal read-only, dispatches (boolean)
---@overload fun(): SDKListUISignals
SDKListUISignals = {}

---@return SDKListUISignals
function SDKListUISignals.New() end
