---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBFightCharacter: NBPlayer
---@field AppearAudio integer
---@field AppearEffect integer
---@field AppearTime integer
---@field IdType integer
---@field Info CharacterInfo? read-only
---@overload fun(arg1: SceneCharacter, arg2: CharacterInfo): NBFightCharacter
NBFightCharacter = {}

function NBFightCharacter:Appear() end

function NBFightCharacter:DisAppear() end

function NBFightCharacter:Hide() end

---@param arg1 SceneCharacter
---@param arg2 CharacterInfo
---@return NBFightCharacter
function NBFightCharacter.New(arg1, arg2) end

---@param arg1 CharacterInfo
function NBFightCharacter:Show(arg1) end
