---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBMoveActionMgr
---@field Acceleration number
---@field AngularSpeed number
---@field CurrentAction NBMoveBaseAction read-only
---@field Enabled boolean
---@field IsMoving boolean read-only
---@field IsStopped boolean
---@field Nav NavAgent? read-only
---@field Sc SceneCharacter? read-only
---@field Speed number
NBMoveActionMgr = {}

function NBMoveActionMgr:Clear() end

function NBMoveActionMgr:NextAction() end

function NBMoveActionMgr:PauseAction() end

function NBMoveActionMgr:ResumAction() end

---@param arg1 boolean
function NBMoveActionMgr:ReviseMove(arg1) end

---@param arg1 NBMoveBaseAction
function NBMoveActionMgr:RunAction(arg1) end

---@param arg1 NBMoveBaseAction[]
---@param arg2 boolean
function NBMoveActionMgr:RunActionList(arg1, arg2) end

function NBMoveActionMgr:Step() end
