---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWAccCenterMediator: Mediator
---@field m_View MWAccCenterUI?
---@overload fun(): MWAccCenterMediator
MWAccCenterMediator = {}

---@return MWAccCenterMediator
function MWAccCenterMediator.New() end

function MWAccCenterMediator:OnBindingClick() end

function MWAccCenterMediator:OnChangeClick() end

function MWAccCenterMediator:OnCloseClick() end

function MWAccCenterMediator:OnExitClick() end

function MWAccCenterMediator:OnNextClick() end

function MWAccCenterMediator:OnPWShowClick() end

function MWAccCenterMediator:OnReturnClick() end

function MWAccCenterMediator:OnSetPwClick() end
