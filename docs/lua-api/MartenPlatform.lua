---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MartenPlatform
---@field Instance MartenPlatform static, read-only
MartenPlatform = {}

function MartenPlatform:Exit() end

---@return string
function MartenPlatform.GetEncoding() end

---@return boolean
function MartenPlatform:IsLogining() end

function MartenPlatform:Login() end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 string
---@param arg5 string
function MartenPlatform:OnFacebookLogin(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 string
function MartenPlatform.PopTip(arg1) end

function MartenPlatform:QuietVisitorLogin() end

---@param arg1 string
function MartenPlatform:SetServerName(arg1) end

---@param arg1 boolean
function MartenPlatform:ShowAccMgr(arg1) end

function MartenPlatform:SwitchAcc() end
