---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class AccountInfo
---@field AccountName string
---@field MissionWord string
---@field ServerName string
---@field ServerShowName string
---@overload fun(): AccountInfo
AccountInfo = {}

---@return AccountInfo
function AccountInfo.New() end
