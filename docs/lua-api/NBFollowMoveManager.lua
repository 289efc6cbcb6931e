---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBFollowMoveManager
---@field instance NBFollowMoveManager static, read-only
NBFollowMoveManager = {}

---@param arg1 SceneCharacter
---@param arg2 SceneCharacter
---@param arg3 number
---@param arg4 number
---@overload fun(self: NBFollowMoveManager, arg1: NBFollowMoveData)
function NBFollowMoveManager:Follow(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@return NBFollowMoveData
function NBFollowMoveManager:GetFollowData(arg1) end

---@param arg1 integer
---@return boolean
function NBFollowMoveManager:IsFollow(arg1) end

---@param arg1 NBFollowMoveData
---@overload fun(self: NBFollowMoveManager, arg1: SceneCharacter)
---@overload fun(self: NBFollowMoveManager, arg1: integer)
function NBFollowMoveManager:UnFollow(arg1) end
