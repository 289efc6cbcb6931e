---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Nimbus.QualitySetting.GameQualitySettings
---@field instance Nimbus.QualitySetting.GameQualitySettings static, read-only
Nimbus.QualitySetting.GameQualitySettings = {}

---@return integer
function Nimbus.QualitySetting.GameQualitySettings:GetCameraDepthSetting() end

---@return boolean
function Nimbus.QualitySetting.GameQualitySettings:GetCameraPostBloom() end

---@return integer
function Nimbus.QualitySetting.GameQualitySettings:GetCameraPostProcessSetting() end

---@return integer
function Nimbus.QualitySetting.GameQualitySettings:GetFogSetting() end

---@param arg1 Nimbus.QualitySetting.QualitySettingType
---@return integer
function Nimbus.QualitySetting.GameQualitySettings:GetQualityByType(arg1) end

---@return integer
function Nimbus.QualitySetting.GameQualitySettings:GetShaderVarentSetting() end

---@param arg1 integer
function Nimbus.QualitySetting.GameQualitySettings:SetCameraDepth(arg1) end

---@param arg1 integer
function Nimbus.QualitySetting.GameQualitySettings:SetCameraPostProcessSet(arg1) end

---@param arg1 integer
function Nimbus.QualitySetting.GameQualitySettings:SetFogsetting(arg1) end

---@param arg1 Nimbus.QualitySetting.QualitySettingType
---@param arg2 integer
function Nimbus.QualitySetting.GameQualitySettings:SetQualityByType(arg1, arg2) end

---@param arg1 integer
function Nimbus.QualitySetting.GameQualitySettings:SetShaderVarients(arg1) end
