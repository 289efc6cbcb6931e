---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class UIPanelOper: Oper
---@overload fun(arg1: integer, arg2: any[], arg3: integer): UIPanelOper
---@overload fun(arg1: integer, arg2: integer, arg3: any[], arg4: integer): UIPanelOper
UIPanelOper = {}

---@param arg1 integer
---@param arg2 any[]
---@param arg3 integer
---@return UIPanelOper
---@overload fun(arg1: integer, arg2: integer, arg3: any[], arg4: integer): UIPanelOper
function UIPanelOper.New(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 integer
function UIPanelOper:OnUIBehavior(arg1, arg2) end
