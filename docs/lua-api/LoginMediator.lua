---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class LoginMediator: Mediator
---@field m_View LoginUI?
---@field m_isFirstOpen boolean
---@overload fun(): LoginMediator
LoginMediator = {}

function LoginMediator:ChooseServer() end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 string
function LoginMediator:IntoGame(arg1, arg2, arg3, arg4) end

---@return LoginMediator
function LoginMediator.New() end

function LoginMediator:OnChangeAccount() end

function LoginMediator:OnLoginSdk() end

function LoginMediator:UserInfoChange() end
