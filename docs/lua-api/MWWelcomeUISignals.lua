---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWWelcomeUISignals: SignalSet
---@field InitUI Signal read-only, dispatches (boolean)
---@field UserClick Signal read-only
---@overload fun(): MWWelcomeUISignals
MWWelcomeUISignals = {}

---@return MWWelcomeUISignals
function MWWelcomeUISignals.New() end
