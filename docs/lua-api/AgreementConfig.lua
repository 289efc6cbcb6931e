---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class AgreementConfig: NBConfig
---@field PrivacyKeyEnd integer read-only
---@field PrivacyKeyStart integer read-only
---@field UserKeyEnd integer read-only
---@field UserKeyStart integer read-only
---@field instance AgreementConfig static, read-only
AgreementConfig = {}

---@param arg1 string
---@return string
function AgreementConfig:GetPrivacyAgreementContent(arg1) end

---@param arg1 string
---@return string
function AgreementConfig:GetUserAgreementContent(arg1) end

---@return Routine|function
function AgreementConfig:LoadConfig() end
