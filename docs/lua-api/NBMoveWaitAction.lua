---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBMoveWaitAction: NBMoveBaseAction
---@field WaitTime number
---@field delaTime number
---@overload fun(arg1: NBMoveActionMgr): NBMoveWaitAction
NBMoveWaitAction = {}

---@param arg1 NBMoveActionMgr
---@return NBMoveWaitAction
function NBMoveWaitAction.New(arg1) end
