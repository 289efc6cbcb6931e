---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RayHit
---@field collider Collider? read-only
---@field distance number read-only
---@field normal Vector3 read-only
---@field point Vector3 read-only
RayHit = {}
