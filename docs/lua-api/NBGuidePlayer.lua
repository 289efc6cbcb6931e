---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBGuidePlayer: NBBaseCharacter
---@overload fun(arg1: SceneCharacter, arg2: integer): NBGuidePlayer
NBGuidePlayer = {}

---@param arg1 integer
---@param arg2 integer
---@param arg3? NBResourceManager
---@return NBGuidePlayer
function NBGuidePlayer.Create(arg1, arg2, arg3) end

---@param arg1 SceneCharacter
---@param arg2 integer
---@return NBGuidePlayer
function NBGuidePlayer.New(arg1, arg2) end
