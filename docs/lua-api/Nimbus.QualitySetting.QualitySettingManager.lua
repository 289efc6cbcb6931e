---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Nimbus.QualitySetting.QualitySettingManager
---@field instance Nimbus.QualitySetting.QualitySettingManager static, read-only
Nimbus.QualitySetting.QualitySettingManager = {}

function Nimbus.QualitySetting.QualitySettingManager:SwtichToHigherState() end

function Nimbus.QualitySetting.QualitySettingManager:SwtichToLowerState() end

function Nimbus.QualitySetting.QualitySettingManager:SwtichToMiddleState() end
