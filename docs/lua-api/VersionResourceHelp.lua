---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class VersionResourceHelp
---@field CallbackNames string[] static, read-only
---@field CurNetworkStatus integer static, read-only
---@field DownInBack boolean static
---@field IsDeleteOldResFile boolean static
---@field Over boolean static
---@field Wait boolean static
---@field isSendStatistics boolean static
---@field mCurDownloaded integer static
---@field mCurLevelSumSize integer static
---@field mCurResLevel integer static
---@field mIsDownload boolean static
---@field m_banStatisticsDownOrder boolean static
---@field m_curCount integer static
---@field m_instanceID integer static
---@field s_modules string[] static, read-only
VersionResourceHelp = {}

VersionResourceHelp.DOWNLOAD_OTHER_RES_SIGNAL = "DownloadOtherResSignal"

---@return Routine|function
function VersionResourceHelp.DownLoadVersionResources() end

---@param arg1 integer
---@return string[]?
function VersionResourceHelp.GetVersionResourceList(arg1) end

---@return boolean
function VersionResourceHelp.InDown() end

function VersionResourceHelp.Init() end

---@return boolean
function VersionResourceHelp.IsNotReachable() end

---@param arg1 integer
function VersionResourceHelp.LoadVersionResource(arg1) end

---@param arg1 string
function VersionResourceHelp.OnResDownLoadSuccess(arg1) end

function VersionResourceHelp.ResTestListener() end

---@param arg1 integer
---@param arg2 integer
---@return Routine|function
function VersionResourceHelp.TestDownload(arg1, arg2) end
