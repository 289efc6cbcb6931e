---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ServiceInfo
---@field ApacheServer string static
---@field CLIENT_VER integer static
---@field CheckMode integer static
---@field CurVer string static
---@field CurrentServerDataTimeStr string static, read-only
---@field CurrentServerDateTime DateTime static, read-only
---@field CurrentServerTimeSec integer static, read-only
---@field FenBaoMode integer static
---@field FenBaoUrl string static
---@field IsBigVer boolean static
---@field Language string static, read-only
---@field LogServer string static
---@field LoginServer string static
---@field OldZipName string static
---@field RunBattleThread boolean static
---@field RunMode integer static
---@field RunModeAnimation boolean static
---@field RunModeAudio boolean static
---@field RunModeConfig boolean static
---@field RunModeLan boolean static
---@field RunModeLua boolean static
---@field RunModePrefab boolean static
---@field RunModeScene boolean static
---@field RunModeUIRes boolean static
---@field ScreenHeight integer static
---@field ScreenWidth integer static
---@field ShowVersion string static
---@field TimeZoneOffset integer|string static, read-only
---@field UpdateContent string static
---@field UpdateMode integer static
---@field UpdateServer string static
---@field Version integer static
---@field editResPath string static
---@field isDebug boolean static
---@field persistentDataPath string static
---@field persistentDataPathNoHead string static
---@field resRootPath string static
---@field resRootPathNoHead string static
---@field streamingAssetsPath string static
---@field streamingAssetsPathNoHead string static
ServiceInfo = {}

---@param arg1 integer|string
---@return integer|string
function ServiceInfo.ClientTime2ServerTimeMs(arg1) end

---@return integer|string
function ServiceInfo.GetServerTimeMs() end

---@param arg1 integer
---@return DateTime
function ServiceInfo.GetTimeFromStamp(arg1) end

---@param arg1 integer|string
---@return integer|string
function ServiceInfo.ServerTime2ClientTimeMs(arg1) end
