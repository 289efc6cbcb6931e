---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWWelcomeMediator: Mediator
---@field m_View MWWelcomeUI?
---@overload fun(): MWWelcomeMediator
MWWelcomeMediator = {}

---@param arg1 boolean
function MWWelcomeMediator:InitTip(arg1) end

---@return MWWelcomeMediator
function MWWelcomeMediator.New() end

---@param arg1 boolean
function MWWelcomeMediator:ShowAccMgr(arg1) end

function MWWelcomeMediator:UserClick() end
