---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FightManage
---@field AtkNpc UserInfo? read-only
---@field BattleMode integer read-only
---@field BigSkillManage FightBigSkillManage read-only
---@field BuffSystem BuffSystem read-only
---@field CharacterManage FightCharacterManage read-only
---@field CharacterPropertyManage FightCharacterPropertyManage? read-only
---@field ContextInfo SceneContextInfo read-only
---@field DefNpc UserInfo? read-only
---@field FightModel FightModel read-only
---@field FightSignal FightSignal read-only
---@field FormationManage FightFormationManage read-only
---@field FrameTick boolean
---@field GfxSkillSystem GfxSkillSystem read-only
---@field Instance FightManage static, read-only
---@field IsEnd boolean read-only
---@field IsRunning boolean read-only
---@field IsThread boolean
---@field IsWaitImitate boolean read-only
---@field RandomHelper BattleRandomHelper read-only
---@field ShowActionManager ShowActionManager read-only
---@field Speed number
---@field SyncTimeUtils SyncTimeUtils read-only
FightManage = {}

FightManage.FrameInterval = 2

---@return integer
function FightManage:CalResult() end

---@param arg1 integer
function FightManage:EndGame(arg1) end

---@return integer
function FightManage:GetFightElapseTime() end

function FightManage:ImitateReset() end

---@param arg1 integer
function FightManage:Init(arg1) end

---@return boolean
---@overload fun(arg1: integer): boolean
function FightManage:IsAutoPlay() end

---@return boolean
function FightManage:IsSkip() end

---@param arg1 boolean
function FightManage:Reset(arg1) end

function FightManage:ResetDisplayData() end

---@param arg1 string
---@param arg2 integer
function FightManage:SetFightObjectData(arg1, arg2) end

---@param arg1 string
function FightManage:SetFightSummonObjectData(arg1) end

---@param arg1 string
function FightManage:SetMapCutData(arg1) end

---@param arg1 boolean
function FightManage:SetState(arg1) end

---@param arg1 integer
---@return UserInfo[]
function FightManage:ShareCamp(arg1) end

---@return boolean
function FightManage:StartGame() end

function FightManage:Tick() end

function FightManage:TickAnimSpeed() end

function FightManage:UpdateRemainTime() end
