---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWAccountEnterMediator: Mediator
---@field m_View MWAccountEnterUI?
---@overload fun(): MWAccountEnterMediator
MWAccountEnterMediator = {}

---@return MWAccountEnterMediator
function MWAccountEnterMediator.New() end

function MWAccountEnterMediator:OnCloseClick() end

function MWAccountEnterMediator:OnMailNextClick() end

function MWAccountEnterMediator:OnPhoneNextClick() end

function MWAccountEnterMediator:OnReturnClick() end
