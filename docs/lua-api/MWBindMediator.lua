---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWBindMediator: Mediator
---@field m_View MWBindUI?
---@overload fun(): MWBindMediator
MWBindMediator = {}

---@return MWBindMediator
function MWBindMediator.New() end

function MWBindMediator:OnBindClick() end

function MWBindMediator:OnCloseClick() end

function MWBindMediator:OnMailRegister() end
