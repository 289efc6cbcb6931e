---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class UIClickOper: Oper
---@overload fun(arg1?: Entity): UIClickOper
---@overload fun(arg1: string): UIClickOper
UIClickOper = {}

---@param arg1? Entity
---@return UIClickOper
---@overload fun(arg1: string): UIClickOper
function UIClickOper.New(arg1) end

---@param arg1? Entity
function UIClickOper:OnClick(arg1) end
