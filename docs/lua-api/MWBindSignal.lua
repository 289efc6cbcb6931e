---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWBindSignal: SignalSet
---@field onBindClick Signal read-only
---@field onCloseClick Signal read-only
---@field onMailRegisterClick Signal read-only
---@overload fun(): MWBindSignal
MWBindSignal = {}

---@return MWBindSignal
function MWBindSignal.New() end
