---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FightModel
---@field AtkMagicList FightBuffCard[] read-only
---@field BattleMode integer
---@field CurBattleTimes integer
---@field CurBattleTimesTemp integer
---@field DefMagicList FightBuffCard[] read-only
---@field InstanceId integer
---@field IsAutoActiveBigSkill boolean
---@field MultiWaveBuffCardList integer[] read-only
---@field Param1 integer
---@field Param2 integer
---@field PlayBack boolean
---@field PlayBackError boolean
---@field PlayBackHistory boolean
---@field RecFileName string
---@field RemainTime integer
---@field SecondLimit integer
---@field Skip boolean
---@field TotalBattleTimes integer
---@field TotalBattleTimesTemp integer
---@field VedioFlag integer
FightModel = {}

---@param arg1 integer
---@param arg2 integer
function FightModel:AddBattleId(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@param arg4 integer
function FightModel:AddBigSkillActiveInfo(arg1, arg2, arg3, arg4) end

function FightModel:Clear() end

---@param arg1 integer
---@param arg2 integer
---@return FightObjectData?
function FightModel:GetBattleData(arg1, arg2) end

---@param arg1 integer
---@return table?
function FightModel:GetBattleEndData(arg1) end

---@param arg1 integer
---@return integer
function FightModel:GetBattleId(arg1) end

---@param arg1 integer
---@return FightSummonObjectEudData[]?
function FightModel:GetBattleSummonData(arg1) end

---@param arg1 integer
---@return BigSkillActiveInfo[]?
function FightModel:GetBigSkillActiveInfos(arg1) end

---@param arg1 integer
---@param arg2 integer
---@return FightWaveData?
function FightModel:GetWaveData(arg1, arg2) end
