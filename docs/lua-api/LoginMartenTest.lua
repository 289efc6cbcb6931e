---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class LoginMartenTest
---@field instance LoginMartenTest static, read-only
---@field m_accountName string read-only
LoginMartenTest = {}

---@param arg1 string
function LoginMartenTest:LoginTest(arg1) end
