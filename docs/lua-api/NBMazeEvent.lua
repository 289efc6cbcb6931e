---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBMazeEvent: NBBaseCharacter
---@overload fun(arg1: SceneCharacter, arg2: integer): NBMazeEvent
NBMazeEvent = {}

---@param arg1 SceneCharacter
---@param arg2 integer
---@return NBMazeEvent
function NBMazeEvent.New(arg1, arg2) end

function NBMazeEvent:SetCharaterCtrl2BoxCtrl() end
