---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class VersionResourceHandler
VersionResourceHandler = {}

---@param arg1 integer
---@return string[]?
function VersionResourceHandler.GetAlllLevResList(arg1) end

---@param arg1 integer
---@return integer
function VersionResourceHandler.GetLevelSumSize(arg1) end

---@param arg1 string
---@return VersionResourceStateInfo?
function VersionResourceHandler.GetResDownloadStatus(arg1) end

---@param arg1 string
---@param arg2 boolean
function VersionResourceHandler.SetResDownloadStatus(arg1, arg2) end
