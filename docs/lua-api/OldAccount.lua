---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class OldAccount
---@field Head integer
---@field Level integer
---@field Name string
---@field ServerName string
---@field ServerShowName string
---@overload fun(): OldAccount
OldAccount = {}

---@return OldAccount
function OldAccount.New() end
