---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class QueueOper: Oper
---@overload fun(arg1: NBQueue, arg2?: boolean): QueueOper
QueueOper = {}

---@param arg1 NBQueue
---@param arg2? boolean
---@return QueueOper
function QueueOper.New(arg1, arg2) end
