---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SkillStateInfo
---@field BigSkillInfo SkillInfo? read-only
SkillStateInfo = {}

---@param arg1 integer
---@return SkillInfo?
function SkillStateInfo:GetSkill(arg1) end

---@param arg1 integer
---@return SkillInfo?
function SkillStateInfo:GetSkillByPos(arg1) end
