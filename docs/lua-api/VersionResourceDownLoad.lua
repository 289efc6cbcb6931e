---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class VersionResourceDownLoad
---@field m_cdnInit boolean static
---@field m_resCdn string static
---@field m_runTime number static
---@field m_statisticsDownOrder boolean static
VersionResourceDownLoad = {}

function VersionResourceDownLoad.CleanVersionResourceDownTempData() end

---@param arg1 string
---@param arg2 boolean
---@param arg3 boolean
---@param arg4 integer
---@return boolean
function VersionResourceDownLoad.CompareVersionAndDownLoad(arg1, arg2, arg3, arg4) end

---@return string
function VersionResourceDownLoad.GetDownLoadPath() end

---@return integer|string
function VersionResourceDownLoad.GetTimeStamp() end

function VersionResourceDownLoad.Init() end

---@param arg1 string
---@return boolean
function VersionResourceDownLoad.IsFileExit(arg1) end

---@param arg1 string
---@param arg2 boolean
---@param arg3 boolean
---@return boolean
function VersionResourceDownLoad.IsResDownloadQueueExist(arg1, arg2, arg3) end

function VersionResourceDownLoad.ReleaseStaticVariables() end
