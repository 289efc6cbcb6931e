---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RepeatOper: Oper
---@overload fun(arg1: Oper[], arg2: integer): RepeatOper
RepeatOper = {}

---@param arg1 Oper[]
---@param arg2 integer
---@return RepeatOper
function RepeatOper.New(arg1, arg2) end
