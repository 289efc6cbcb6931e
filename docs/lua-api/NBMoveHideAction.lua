---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBMoveHideAction: NBMoveBaseAction
---@overload fun(arg1: NBMoveActionMgr): NBMoveHideAction
NBMoveHideAction = {}

---@param arg1 NBMoveActionMgr
---@return NBMoveHideAction
function NBMoveHideAction.New(arg1) end
