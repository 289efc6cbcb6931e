---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class EncryptInfo
---@field EncryptData string
---@field EncryptFlag string static
---@field EncryptKey string
EncryptInfo = {}
