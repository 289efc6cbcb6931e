---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBMoveIdleAction: NBMoveBaseAction
---@overload fun(arg1: NBMoveActionMgr): NBMoveIdleAction
NBMoveIdleAction = {}

---@param arg1 NBMoveActionMgr
---@return NBMoveIdleAction
function NBMoveIdleAction.New(arg1) end
