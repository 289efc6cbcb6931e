---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ServerInfo
---@field dwTotalServerNum integer read-only
---@field nChooseServerItem integer read-only
---@field nServerListVer integer read-only
---@field nTotalServerListNum integer read-only
---@field newServerItemList ServerItemInfo[] read-only
---@field serverItemList ServerItemInfo[] read-only
ServerInfo = {}
