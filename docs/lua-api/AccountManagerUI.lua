---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class AccountManagerUI: BaseWindow, Component
---@field m_accountInput NBInputField?
---@field m_accountName string
---@field m_chAccountInput NBInputField?
---@field m_chMissionInput NBInputField?
---@field m_chNewMissionInput NBInputField?
---@field m_changeMissionCloseBtn NBButton?
---@field m_changeMissionSureBtn NBButton?
---@field m_closeBtn NBButton?
---@field m_enterBtn NBButton?
---@field m_missionInput NBInputField?
---@field m_missionWord string
---@field m_missionWordBtn NBButton?
---@field m_registerBtn NBButton?
---@field m_serverBtn NBButton?
---@field m_serverName string
---@field m_serverNameLbl NBText?
---@field m_serverShowName string
---@field m_title NBImage?
---@field sdkListUI SDKListUI?
---@field sdkPanel Entity?
---@field uisignals AccountManagerUISignal read-only
AccountManagerUI = {}

function AccountManagerUI:ChooseServer() end

function AccountManagerUI:ClosePage() end

function AccountManagerUI:EnterGame() end

function AccountManagerUI:RefreshAccountUI() end

function AccountManagerUI:RegisterAccount() end

---@param arg1 boolean
function AccountManagerUI:SetlocalServer(arg1) end

function AccountManagerUI:UpdateBaseInfo() end
