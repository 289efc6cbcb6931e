---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FightWorldSystem
---@field Center Entity? read-only
---@field FightMapId integer
---@field Instance FightWorldSystem static, read-only
---@field IsImitateSceneSwitchComplete boolean
---@field IsRun boolean
---@field IsTick boolean read-only
---@field ResGroup ResourceGroup
FightWorldSystem = {}

function FightWorldSystem:BossDialogEnd() end

---@return Routine|function
function FightWorldSystem:BossDialogEndIE() end

---@param arg1 boolean
---@return Routine|function
function FightWorldSystem:ClearAllCharacters(arg1) end

---@param arg1 integer
function FightWorldSystem:EndGame(arg1) end

---@return NBFightCharacter[]
function FightWorldSystem:GetAllFightCharacter() end

---@return integer[]
function FightWorldSystem:GetAllFightCharacterList() end

---@param arg1 integer
---@return NBFightCharacter?
function FightWorldSystem:GetFightCharacter(arg1) end

function FightWorldSystem:ImitateNext() end

function FightWorldSystem:Init() end

---@return Routine|function
function FightWorldSystem:IsResetOk() end

function FightWorldSystem:LateTick() end

---@return Routine|function
function FightWorldSystem:MoveForward() end

---@return Routine|function
function FightWorldSystem:MultiWaveBattleNext() end

---@param arg1 boolean
function FightWorldSystem:PauseGame(arg1) end

---@param arg1 boolean
---@return Routine|function
function FightWorldSystem:Reset(arg1) end

---@param arg1 number
function FightWorldSystem:SpeedUp(arg1) end

---@param arg1 CharacterInfo
---@param arg2 integer
function FightWorldSystem:StarBigSkill(arg1, arg2) end

function FightWorldSystem:StartGame() end

function FightWorldSystem:Tick() end
