---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class LogControl: Component
---@field BattleLog LogControl.LogTarget
---@field DefaultLog LogControl.LogTarget
---@field DownloadLog LogControl.LogTarget
---@field FileLogEnable boolean
---@field GetWhiteInfoUrl string write-only
---@field IsAutoSendLog boolean
---@field IsRemoteDetailLog boolean
---@field LogLevel LogLevel
---@field LogUrl string
---@field LogUrlClientBug string static
---@field NetworkLog LogControl.LogTarget
---@field PlotLog LogControl.LogTarget
---@field QueueLog LogControl.LogTarget
---@field instance LogControl? static, read-only
LogControl = {}

---@param arg1 string
---@return string
function LogControl.GetMD5(arg1) end

---@param arg1 string
---@return boolean
function LogControl:IsLogSystemOpen(arg1) end

---@param arg1 string
---@param arg2 any[]
function LogControl:OnRemoteFileLog(arg1, arg2) end

---@param arg1 LogLevel
function LogControl:RegisterLog(arg1) end

function LogControl:RequestLogWhitelist() end

---@param arg1 string
function LogControl:SendLogToWebImmediately(arg1) end
