---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBAssetsInfo
---@field Level integer read-only
---@field ResKey string read-only
---@field Url string read-only
NBAssetsInfo = {}
