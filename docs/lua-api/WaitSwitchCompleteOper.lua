---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class WaitSwitchCompleteOper: Oper
---@field m_Id integer
---@overload fun(arg1: integer): WaitSwitchCompleteOper
WaitSwitchCompleteOper = {}

---@param arg1 integer
---@return WaitSwitchCompleteOper
function WaitSwitchCompleteOper.New(arg1) end

---@param arg1 integer
---@param arg2 string
---@param arg3 integer
function WaitSwitchCompleteOper:switchComplete(arg1, arg2, arg3) end
