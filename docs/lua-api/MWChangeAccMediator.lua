---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWChangeAccMediator: Mediator
---@field m_View MWChangeAccUI?
---@overload fun(): MWChangeAccMediator
MWChangeAccMediator = {}

---@return MWChangeAccMediator
function MWChangeAccMediator.New() end

function MWChangeAccMediator:OnChangeUserClick() end

function MWChangeAccMediator:OnDropDownClick() end

function MWChangeAccMediator:OnLoginClick() end
