---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FightBigSkillManage
---@field BigSkillCharacter CharacterInfo? read-only
FightBigSkillManage = {}

---@param arg1 CharacterInfo
---@param arg2 integer
function FightBigSkillManage:StarBigSkillDirectByOut(arg1, arg2) end
