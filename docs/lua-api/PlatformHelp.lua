---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PlatformHelp
---@field DeviceModel string static, read-only
---@field Identifier string static, read-only
---@field IsFirstOpen boolean static, read-only
---@field IsInitDon boolean static, read-only
---@field RegisterProcessTimeStr string static
---@field SdkManager PlatformSdkManager? static, read-only
---@field StartProcessTimeStr string static, read-only
---@field memoryState unknown static, read-only
---@field ramTotalSize integer static, read-only
---@field romTotalSize integer static, read-only
PlatformHelp = {}

---@return integer
function PlatformHelp.GetPlatformType() end

function PlatformHelp.Init() end

function PlatformHelp.Start() end

function PlatformHelp.StartOnlineStatistics() end
