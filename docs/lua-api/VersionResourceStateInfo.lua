---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class VersionResourceStateInfo
---@field SaveTime number read-only
---@field State boolean read-only
VersionResourceStateInfo = {}
