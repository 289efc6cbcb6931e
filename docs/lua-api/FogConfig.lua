---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FogConfig: NBConfig
---@field FogAlpha integer[]?
---@field FogDataId integer
---@field FogDatas integer[]?
---@field instance FogConfig static, read-only
FogConfig = {}

FogConfig.FOG_CONFIG = "FogCfg"
FogConfig.FOG_CONFIG_ALPHA_KEY = "FogAlpha"
FogConfig.FOG_CONFIG_FILE = "config/system/FogCfg.ini"
FogConfig.FOG_CONFIG_ID_KEY = "FogDataId"
FogConfig.FOG_CONFIG_VALUE_KEY = "FogDatas"

---@param arg1 integer
function FogConfig:CheckFogData(arg1) end

function FogConfig:LoadFogCfg() end

---@param arg1 integer
---@return Routine|function
function FogConfig:LoadFogConfig(arg1) end
