---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MartenPlatformTools
MartenPlatformTools = {}

---@param arg1 string
---@param arg2 string
---@return string?
function MartenPlatformTools.Decrypt(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@return string
function MartenPlatformTools.Encript(arg1, arg2) end

---@param arg1 integer
---@return string
function MartenPlatformTools.GetConfigStr(arg1) end

---@param arg1 string
---@return string
function MartenPlatformTools.GetMD5(arg1) end

---@return integer
function MartenPlatformTools.GetSysTime() end

---@param arg1 string
---@return boolean
function MartenPlatformTools.IsHideMailAlert(arg1) end

---@param arg1 string
---@return boolean
function MartenPlatformTools.IsMail(arg1) end

---@param arg1 string
---@return boolean
function MartenPlatformTools.IsPhone(arg1) end

---@param arg1 string
---@return boolean
function MartenPlatformTools.IsPw(arg1) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@return string
function MartenPlatformTools.SubString(arg1, arg2, arg3) end
