---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class UpdateHandler
---@field UpdateInfo UpdateInfo static, read-only
UpdateHandler = {}

function UpdateHandler.ClearPersistentData() end

function UpdateHandler.DestoryUpdateProgress() end

---@return integer|string
function UpdateHandler.GetTimeStamp() end

---@param arg1 string
---@return integer
function UpdateHandler.GetVer(arg1) end

---@param arg1 number
---@param arg2 number
function UpdateHandler.ProgressTo(arg1, arg2) end

---@param arg1 string
function UpdateHandler.SetDesText(arg1) end

---@param arg1 string
function UpdateHandler.SetErrorText(arg1) end

---@param arg1 number
function UpdateHandler.SetLoadResProgress(arg1) end

---@param arg1 string
---@return integer
function UpdateHandler.getSize(arg1) end
