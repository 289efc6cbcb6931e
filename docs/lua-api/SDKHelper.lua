---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SDKHelper
---@field LanIP string?
---@field WanIP string?
---@field instance SDKHelper static, read-only
SDKHelper = {}

---@return string
function SDKHelper:GetAppid() end

---@return string
function SDKHelper:GetAppkey() end

---@return string
function SDKHelper:GetOpenid() end

---@return string
function SDKHelper:GetOpenkey() end

---@return string
function SDKHelper:GetPfkey() end

---@return integer
function SDKHelper:GetPort() end

---@return string
function SDKHelper:GetSignkey() end

---@return string
function SDKHelper:GetStsSignkey() end

---@return string
function SDKHelper:GetStsUrl() end

---@return string
function SDKHelper:GetUrl() end

---@param arg1 table<string, string>
---@overload fun(self: SDKHelper, arg1: string)
function SDKHelper:SendMessageToHall(arg1) end

---@param arg1 string
function SDKHelper:SetAppid(arg1) end

---@param arg1 string
function SDKHelper:SetAppkey(arg1) end

---@param arg1 SDKHelper.ADDRESSFAM
function SDKHelper:SetLanIP(arg1) end

---@param arg1 string
function SDKHelper:SetOpenid(arg1) end

---@param arg1 string
function SDKHelper:SetOpenkey(arg1) end

---@param arg1 string
function SDKHelper:SetPfkey(arg1) end

---@param arg1 integer
function SDKHelper:SetPort(arg1) end

---@param arg1 string
function SDKHelper:SetSignkey(arg1) end

---@param arg1 string
function SDKHelper:SetStsSignkey(arg1) end

---@param arg1 string
function SDKHelper:SetStsUrl(arg1) end

---@param arg1 string
function SDKHelper:SetUrl(arg1) end

---@return Routine|function
function SDKHelper:SetWanIP() end
