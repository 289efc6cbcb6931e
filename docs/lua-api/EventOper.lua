---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class EventOper: Oper
---@overload fun(arg1?: fun()): EventOper
EventOper = {}

---@param arg1? fun()
---@return EventOper
function EventOper.New(arg1) end
