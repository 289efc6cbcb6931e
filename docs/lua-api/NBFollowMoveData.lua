---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBFollowMoveData
---@field Distance number
---@field FollowElement SceneCharacter
---@field TargetElement SceneCharacter
---@field Yaw number
---@overload fun(): NBFollowMoveData
---@overload fun(arg1: SceneCharacter, arg2: SceneCharacter, arg3: number, arg4: number): NBFollowMoveData
NBFollowMoveData = {}

---@return NBFollowMoveData
---@overload fun(arg1: SceneCharacter, arg2: SceneCharacter, arg3: number, arg4: number): NBFollowMoveData
function NBFollowMoveData.New() end
