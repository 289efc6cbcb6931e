---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class AccountManagerUISignal: SignalSet
---@field changeMission Signal read-only, dispatches (string, string, string)
---@overload fun(): AccountManagerUISignal
AccountManagerUISignal = {}

---@return AccountManagerUISignal
function AccountManagerUISignal.New() end
