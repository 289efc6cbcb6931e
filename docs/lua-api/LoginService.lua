---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class LoginService
---@field GameSeverConnectInfo ServerConnectInfo read-only
---@field instance LoginService? static, read-only
LoginService = {}

---@param arg1 string
---@param arg2 string
---@param arg3 integer
---@param arg4 string
function LoginService:SendLogin_Sdk(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
function LoginService:SendToChangeMissionWord(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
function LoginService:SendToEnterGame(arg1, arg2, arg3) end

function LoginService:SendToGetServerList() end
