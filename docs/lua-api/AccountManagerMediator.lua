---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class AccountManagerMediator: Mediator
---@field m_View AccountManagerUI?
---@overload fun(): AccountManagerMediator
AccountManagerMediator = {}

---@param arg1 string
---@param arg2 string
---@param arg3 string
function AccountManagerMediator.ChangeMission(arg1, arg2, arg3) end

---@return AccountManagerMediator
function AccountManagerMediator.New() end
