---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class WaitUIPanelHideOper: Oper
---@overload fun(arg1: integer, arg2: integer): WaitUIPanelHideOper
WaitUIPanelHideOper = {}

---@param arg1 integer
---@param arg2 integer
---@return WaitUIPanelHideOper
function WaitUIPanelHideOper.New(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
function WaitUIPanelHideOper:OnUIBehavior(arg1, arg2) end
