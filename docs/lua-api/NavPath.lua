---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NavPath
---@field corners Vector3[] read-only
---@field status PathStatus read-only
NavPath = {}
