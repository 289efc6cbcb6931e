---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MoveCallBack
---@field onWalkArrived fun(arg1: SceneCharacter)
---@field onWalkReady fun(arg1: SceneCharacter)
---@field onWalkThrough fun(arg1: SceneCharacter)
---@field onWalkUnable fun(arg1: SceneCharacter, arg2: Vector3)
---@overload fun(): MoveCallBack
MoveCallBack = {}

---@return MoveCallBack
function MoveCallBack:Clone() end

---@return MoveCallBack
function MoveCallBack.New() end
