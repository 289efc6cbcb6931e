---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SettingManager
---@field HalfRes boolean static
---@field ScreenLockSize boolean static
---@field SwitchQuality Signal read-only
---@field instance SettingManager static, read-only
---@field originHeight integer static
---@field ratio number static
SettingManager = {}

function SettingManager.ApplyScreenSizeSetting() end

function SettingManager:RefreshRealLigth() end

---@param arg1 integer
function SettingManager:SetQualityLevel(arg1) end
