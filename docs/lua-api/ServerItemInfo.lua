---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ServerItemInfo
---@field nIndex integer read-only
---@field nMaxLine integer read-only
---@field nServerStatus integer read-only
---@field strSerShowName string read-only
---@field strServerName string read-only
ServerItemInfo = {}
