---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBMoveWalkAction: NBMoveFlyAction
---@field Acceleration number
---@field AngularSpeed number
---@field MoveAniName EAnimName
---@field Speed number
---@field StanDis number
---@overload fun(arg1: NBMoveActionMgr): NBMoveWalkAction
NBMoveWalkAction = {}

---@param arg1 Vector3
---@return boolean
function NBMoveWalkAction:HaveRoad(arg1) end

---@param arg1 NBMoveActionMgr
---@return NBMoveWalkAction
function NBMoveWalkAction.New(arg1) end
