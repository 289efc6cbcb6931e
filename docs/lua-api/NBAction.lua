---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBAction: IAction
---@overload fun(arg1?: fun()): NBAction
NBAction = {}

---@param arg1? fun()
---@return NBAction
function NBAction.New(arg1) end
