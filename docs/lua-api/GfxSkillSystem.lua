---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class GfxSkillSystem
GfxSkillSystem = {}

---@param arg1 CharacterInfo
function GfxSkillSystem:ClearSkill(arg1) end

---@param arg1 CharacterInfo
function GfxSkillSystem:StopSkill(arg1) end
