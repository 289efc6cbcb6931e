---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class GroupOper: Oper
---@overload fun(): GroupOper
---@overload fun(arg1: Oper[]): GroupOper
GroupOper = {}

---@param arg1 Oper
function GroupOper:CommitChild(arg1) end

---@return GroupOper
---@overload fun(arg1: Oper[]): GroupOper
function GroupOper.New() end

---@param arg1 Oper
function GroupOper:haltChild(arg1) end
