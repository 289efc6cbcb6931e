---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBPlayer: NBBaseCharacter
---@field VIPLevel integer
---@overload fun(arg1: SceneCharacter): NBPlayer
NBPlayer = {}

---@param arg1 SceneCharacter
---@return NBPlayer
function NBPlayer.New(arg1) end
