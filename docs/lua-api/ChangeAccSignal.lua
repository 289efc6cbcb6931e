---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ChangeAccSignal: SignalSet
---@field onChangeUserClick Signal read-only
---@field onDropDownClick Signal read-only
---@field onLoginClick Signal read-only
---@overload fun(): ChangeAccSignal
ChangeAccSignal = {}

---@return ChangeAccSignal
function ChangeAccSignal.New() end
