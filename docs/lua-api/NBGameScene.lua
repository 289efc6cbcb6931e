---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBGameScene: NBScene
---@field apointWeather integer
---@field gameArolaTime integer
---@field gameTime integer
---@field gameTimeAppoint integer
---@field gameTimeForNewPlayerGuide integer
---@field gameWeather integer
---@field isCreateCompate boolean
---@field isLoadCompate boolean
---@field isRecieveHideLoad boolean
---@field isRefreshElementVisible boolean
---@field m_SceneBG SceneBG? read-only
---@field m_bShowChangeLoading boolean
---@field mainType integer
---@field refreshElementDelta number
---@field showElementRadius number
NBGameScene = {}

function NBGameScene:DeleteSceneShadow() end

function NBGameScene:DisableSceneRealShadow() end

function NBGameScene:EnableSceneRealShadow() end

---@param arg1? fun(arg1: SceneCharacter)
function NBGameScene:ForEachCharacter(arg1) end

---@return number[]
function NBGameScene:GetCJBone() end

---@return Transform?
function NBGameScene:GetCJObj() end

---@return CfgSceneInfo?
function NBGameScene:GetCurSceneInfo() end

---@return Component?
function NBGameScene:GetLight() end

---@return integer
function NBGameScene:GetSceneBgEffectId() end

---@return integer
function NBGameScene:GetSceneBgId() end

---@return Transform?
function NBGameScene:GetTrapObj() end

function NBGameScene:OnLeaveScene() end

function NBGameScene:RecoveryMeshTree() end

function NBGameScene:RefreshCJ() end

function NBGameScene:RefreshElementVisible() end

function NBGameScene:RemoveElementWithoutMainPlayer() end

---@param arg1 boolean
function NBGameScene:SetAllCharacterShowState(arg1) end

---@param arg1 string
---@param arg2 boolean
function NBGameScene:SetCJEnabled(arg1, arg2) end

---@param arg1 integer
function NBGameScene:SetMaxTrainer(arg1) end

---@param arg1 integer
---@param arg2 integer
function NBGameScene:SetSceneBG(arg1, arg2) end

---@param arg1 boolean
function NBGameScene:SetSceneBgActive(arg1) end

---@param arg1 boolean
function NBGameScene:SetTrapEnabled(arg1) end

function NBGameScene:ShadowBounds() end

function NBGameScene:StartSceneObjShadow() end
