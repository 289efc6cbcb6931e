---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWRegisterUI: BaseWindow, Component
---@field m_AgreeToggle NBToggle?
---@field m_CloseBtn NBButton?
---@field m_LoginBtn NBButton?
---@field m_ProtocolBtn NBButton?
---@field m_ReturnBtn NBButton?
---@field m_VerCodeBtn NBButton?
---@field m_VerCodeBtnText NBText?
---@field m_VerCodeInput NBInputField?
---@field m_VerMailBtn NBButton?
---@field m_VerMailBtnText NBText?
---@field m_VerMailInput NBInputField?
---@field m_VerNumText NBText?
---@field mail Entity?
---@field phone Entity?
---@field registerSignal MWRegisterSignal read-only
MWRegisterUI = {}

function MWRegisterUI:CheckMailRegistState() end

function MWRegisterUI:CheckPhoneCodeReset() end

function MWRegisterUI:CheckPhoneRegistState() end

---@param arg1 boolean
function MWRegisterUI:OnLoginEnable(arg1) end

function MWRegisterUI:OnViewInitialized() end
