---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ServerConnectInfo
---@field authorize integer read-only
---@field gameServerIp string read-only
---@field gameServerPort integer read-only
---@field idAccount integer read-only
---@field remark1 integer read-only
---@field remark2 integer read-only
---@field szData string read-only
---@field szSDKID string read-only
---@field szServer string read-only
---@field szServerTitle string read-only
ServerConnectInfo = {}
