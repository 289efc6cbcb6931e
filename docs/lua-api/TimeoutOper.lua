---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class TimeoutOper: Oper
---@field alawaySuccess boolean
---@field timeout integer
---@overload fun(): TimeoutOper
TimeoutOper = {}

---@return TimeoutOper
function TimeoutOper.New() end
