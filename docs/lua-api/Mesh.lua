---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Mesh: Asset
---@field Bounds Bounds read-only
Mesh = {}
