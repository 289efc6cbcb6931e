---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PlatformSdkManager.PerformsInfo
---@field cpuAppRate number
---@field cpuFrequency string
---@field cpuModelName string
---@field cpuTotalRate number
---@field ramAvailSize integer|string
---@field ramTotalSize integer|string
---@field romAvailSize integer|string
---@field romTotalSize integer|string
---@field sdcardAvailSize integer|string
---@field sdcardTotalSize integer|string
---@overload fun(): PlatformSdkManager.PerformsInfo
PlatformSdkManager.PerformsInfo = {}

---@return PlatformSdkManager.PerformsInfo
function PlatformSdkManager.PerformsInfo.New() end
