---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWLoginTypeMediator: Mediator
---@field m_View MWLoginTypeUI?
---@overload fun(): MWLoginTypeMediator
MWLoginTypeMediator = {}

---@return MWLoginTypeMediator
function MWLoginTypeMediator.New() end

function MWLoginTypeMediator:OnCloseClick() end

function MWLoginTypeMediator:OnFacebookClick() end

function MWLoginTypeMediator:OnMailClick() end

function MWLoginTypeMediator:OnPhoneClick() end

function MWLoginTypeMediator:OnRapidClick() end

function MWLoginTypeMediator:OnReturnClick() end
