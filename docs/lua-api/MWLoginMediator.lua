---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWLoginMediator: Mediator
---@field m_View MWLoginUI?
---@overload fun(): MWLoginMediator
MWLoginMediator = {}

---@return MWLoginMediator
function MWLoginMediator.New() end

function MWLoginMediator:OnCloseClick() end

function MWLoginMediator:OnLoginClick() end

function MWLoginMediator:OnMailSendCodeClick() end

---@param arg1 boolean
function MWLoginMediator:OnPhoneToggleClick(arg1) end

function MWLoginMediator:OnReturnClick() end

function MWLoginMediator:OnSendCodeClick() end

---@param arg1 boolean
function MWLoginMediator:OnVerCodeToggleClick(arg1) end

function MWLoginMediator:UpdateLayout() end
