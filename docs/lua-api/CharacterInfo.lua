---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CharacterInfo
---@field ActualProperty CharacterProperty read-only
---@field ArtifactEquipLv integer read-only
---@field BaseProperty CharacterProperty read-only
---@field CampId integer read-only
---@field CombatStatisticInfo CombatStatisticInfo read-only
---@field EudType integer read-only
---@field InviBloodNum integer read-only
---@field JobId integer read-only
---@field Level integer read-only
---@field Position Fix64Vector3 read-only
---@field Sex integer read-only
---@field SkillStateInfo SkillStateInfo read-only
---@field TribeId integer read-only
---@field TypeId integer read-only
---@field TypeIndex integer read-only
CharacterInfo = {}

---@return integer
function CharacterInfo:GetId() end

---@return boolean
function CharacterInfo:IsAreaBoss() end

---@return boolean
function CharacterInfo:IsDead() end

---@param arg1 integer
---@return boolean
function CharacterInfo:IsHaveStateFlag(arg1) end
