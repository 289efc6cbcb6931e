---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBMoveFlyAction: NBMoveIdleAction
---@field ToPos Vector3
---@overload fun(arg1: NBMoveActionMgr): NBMoveFlyAction
NBMoveFlyAction = {}

---@param arg1 NBMoveActionMgr
---@return NBMoveFlyAction
function NBMoveFlyAction.New(arg1) end
