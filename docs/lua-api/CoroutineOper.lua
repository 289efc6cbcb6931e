---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CoroutineOper: Oper
---@overload fun(arg1: Routine|function): CoroutineOper
CoroutineOper = {}

---@param arg1 Routine|function
---@return CoroutineOper
function CoroutineOper.New(arg1) end
