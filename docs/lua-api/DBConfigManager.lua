---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class DBConfigManager
---@field BattleDisPlayData unknown? read-only
---@field CurLanguage string
---@field Instance DBConfigManager static, read-only
---@field IsBinary boolean read-only
---@field IsFightCfgLoaded boolean
---@field cfgAudioDelayMgr IConfigManager read-only
---@field cfgBattleFormationGroupMgr IConfigManager read-only
---@field cfgBattlePosFormationMgr IConfigManager read-only
---@field cfgBuffCardMgr IConfigManager read-only
---@field cfgBuffStateMgr IConfigManager read-only
---@field cfgBuildBaseInfoMgr IConfigManager read-only
---@field cfgBuildLevelInfoMgr IConfigManager read-only
---@field cfgCameraEffectMgr IConfigManager read-only
---@field cfgDialogOptionMgr IConfigManager read-only
---@field cfgFightCameraMgr IConfigManager read-only
---@field cfgHaloTypeMgr IConfigManager read-only
---@field cfgHeroBaseMgr IConfigManager read-only
---@field cfgLevelCorrectMgr IConfigManager read-only
---@field cfgLevelEntryMgr IConfigManager read-only
---@field cfgModelAnimResMgr IConfigManager read-only
---@field cfgModelFaceMgr IConfigManager read-only
---@field cfgMountMgr IConfigManager read-only
---@field cfgMyticTowerGiftMgr IConfigManager read-only
---@field cfgNpcBaseMgr IConfigManager read-only
---@field cfgObjPoolFilterMgr IConfigManager read-only
---@field cfgObjPoolInfoMgr IConfigManager read-only
---@field cfgPlotDiaogMgr IConfigManager read-only
---@field cfgPreloadLoadResMgr IConfigManager read-only
---@field cfgSceneBgMgr IConfigManager read-only
---@field cfgSceneInfoMgr IConfigManager read-only
---@field cfgSceneLoadMgr IConfigManager read-only
---@field cfgSceneLoadTipMgr IConfigManager read-only
---@field cfgSceneModelMgr IConfigManager read-only
---@field cfgSceneTalkMgr IConfigManager read-only
---@field cfgSkillAnimationMgr IConfigManager read-only
---@field cfgSkillBaseMgr IConfigManager read-only
---@field cfgSkillBuffGroupMgr IConfigManager read-only
---@field cfgSkillBuffMgr IConfigManager read-only
---@field cfgSkillBuffTriggerMgr IConfigManager read-only
---@field cfgSkillCorrectMgr IConfigManager read-only
---@field cfgSkillCreGroupMgr IConfigManager read-only
---@field cfgSkillCreTriggerMgr IConfigManager read-only
---@field cfgSkillDisplayMgr IConfigManager read-only
---@field cfgSkillEffectMgr IConfigManager read-only
---@field cfgSkillHitStatusMgr IConfigManager read-only
---@field cfgStringMgr CfgStringMgr read-only
---@field cfgTextAssetMgr unknown read-only
---@field cfgUIAudioMgr IConfigManager read-only
DBConfigManager = {}

function DBConfigManager:BuildConfigInit() end

function DBConfigManager:Clear() end

---@param arg1 string
---@return string
function DBConfigManager:GetAbsolutePath(arg1) end

---@param arg1 EDBConfg_Item
---@return string
function DBConfigManager:GetResourcePath(arg1) end

function DBConfigManager:InitFightConfig() end

---@param arg1 EDBConfg_Item
---@return string
---@overload fun(self: DBConfigManager, arg1: string): string
function DBConfigManager:LoadData(arg1) end

---@param arg1 string
function DBConfigManager.ReserPersistentDataPathNoHead(arg1) end

---@param arg1 string
function DBConfigManager.ResetAssetsPathNoHead(arg1) end

function DBConfigManager:ResetFightConfig() end

---@param arg1 string
function DBConfigManager.ResetGenerateConfigPathNoHead(arg1) end

---@param arg1 boolean
function DBConfigManager:SetIsBinary(arg1) end

---@param arg1 boolean
---@param arg2 string
function DBConfigManager:WriteData(arg1, arg2) end
