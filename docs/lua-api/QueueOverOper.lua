---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class QueueOverOper: Oper
---@overload fun(arg1: NBQueue): QueueOverOper
QueueOverOper = {}

---@param arg1 NBQueue
---@return QueueOverOper
function QueueOverOper.New(arg1) end
