---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWRegisterMediator: Mediator
---@field m_View MWRegisterUI?
---@overload fun(): MWRegisterMediator
MWRegisterMediator = {}

---@return MWRegisterMediator
function MWRegisterMediator.New() end

function MWRegisterMediator:OnAgreeClick() end

function MWRegisterMediator:OnCloseClick() end

function MWRegisterMediator:OnLoginClick() end

function MWRegisterMediator:OnMailSendCode() end

function MWRegisterMediator:OnPhoneSendCode() end

function MWRegisterMediator:OnReturnClick() end
