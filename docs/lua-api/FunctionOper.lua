---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FunctionOper: Oper
---@overload fun(arg1: IAction): FunctionOper
FunctionOper = {}

---@param arg1 IAction
---@return FunctionOper
function FunctionOper.New(arg1) end
