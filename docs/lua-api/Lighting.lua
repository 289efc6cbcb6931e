---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Lighting
---@field ambient Color static
---@field fog boolean static
---@field fogColor Color static
---@field fogEnd number static
---@field fogStart number static
Lighting = {}
