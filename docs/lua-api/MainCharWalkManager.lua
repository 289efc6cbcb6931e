---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MainCharWalkManager
MainCharWalkManager = {}

function MainCharWalkManager.Clear() end

function MainCharWalkManager.Goon() end

---@param arg1 integer
---@param arg2 Vector3
---@param arg3? integer
---@param arg4? MoveCallBack
---@param arg5? EAnimName
function MainCharWalkManager.GotoTarget(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Vector3
---@param arg2 number
---@param arg3? number
---@param arg4? number
---@param arg5? number
---@param arg6? MoveCallBack
---@param arg7? EAnimName
function MainCharWalkManager.MainCharMoveTo(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 boolean
function MainCharWalkManager.ReviseMove(arg1) end
