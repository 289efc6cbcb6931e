---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBMoveBaseAction
---@field CallBack MoveCallBack
---@field EndAniName EAnimName
---@field IsDone boolean read-only
---@field MoveAction EMoveAction
---@overload fun(arg1: NBMoveActionMgr): NBMoveBaseAction
NBMoveBaseAction = {}

function NBMoveBaseAction:ForeDone() end

---@param arg1 NBMoveActionMgr
---@return NBMoveBaseAction
function NBMoveBaseAction.New(arg1) end

function NBMoveBaseAction:Reset() end

function NBMoveBaseAction:Step() end
