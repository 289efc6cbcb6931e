---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class GameConfig: NBConfig
---@field BgMusicVolume number
---@field CodeVer integer read-only
---@field CompareNotes boolean
---@field ExpansionFile string read-only
---@field GameCheckMode integer
---@field HasExpansion boolean read-only
---@field IsOpenBgBattleAni boolean
---@field IsOpenBgMusic boolean
---@field IsOpenSound boolean
---@field RealResVer integer
---@field ResVer integer read-only
---@field ScreenPersonCount integer
---@field ShowVer string read-only
---@field SoundVolume number
---@field SpecialEffectsQuality integer
---@field ZipFile string read-only
---@field instance GameConfig static, read-only
GameConfig = {}

GameConfig.NEWRESVERSION_CONFIG_FILE = "resversioncfg_{0}.ini"
GameConfig.RESVERSION_CONFIG = "ResVersionCfg"
GameConfig.RESVERSION_CONFIG_FILE = "config/system/resversioncfg_{0}.ini"

function GameConfig:AddListeners() end

---@param arg1 string
---@return Routine|function
function GameConfig:DeleteModuleFile(arg1) end

---@param arg1 string
---@return string
function GameConfig:FormatKey(arg1) end

function GameConfig:Init() end

---@return Routine|function
function GameConfig:LoadGameConfig() end

function GameConfig:LoadGameSaveCfg() end

---@return Routine|function
function GameConfig:LoadOtherConfig() end

---@param arg1 string
---@return Routine|function
function GameConfig:NewResVersionConfig(arg1) end
