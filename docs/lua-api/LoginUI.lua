---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class LoginUI: BaseWindow, Component
---@field loginUISignal unknown read-only
---@field m_accountBtn NBButton?
---@field m_accountName string?
---@field m_intoBtn NBButton?
---@field m_loadEffect Entity?
---@field m_missionWord string?
---@field m_rule Entity?
---@field m_ruleBtn NBButton?
---@field m_serverBtn NBButton?
---@field m_serverName string?
---@field m_serverNameLbl NBText?
---@field m_serverShowName string?
---@field m_toggleBtn NBToggle?
---@field m_verLbl NBText?
LoginUI = {}

function LoginUI:AddEffect() end

---@param arg1 boolean
function LoginUI:AgreementChange(arg1) end

function LoginUI:ChooseServer() end

function LoginUI:DelEffect() end

function LoginUI:OnActive() end

---@param arg1 boolean
function LoginUI:OnClickRuleToggle(arg1) end

function LoginUI:OnDeActive() end

---@param arg1 LoginData
function LoginUI:UpdateBaseInfo(arg1) end
