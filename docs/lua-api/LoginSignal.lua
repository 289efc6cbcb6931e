---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class LoginSignal
---@field agreementChanged Signal read-only
---@field changeAccountClearData Signal read-only
---@field enterGamge Signal read-only
---@field gameConnected Signal read-only
---@field getServerList Signal read-only
---@field loginCloseUI Signal read-only
---@field loginEnd Signal read-only
---@field selectRoleSuccess Signal read-only
---@field userInfoChanged Signal read-only
LoginSignal = {}
