---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NavAgent: Component
---@field Destination Vector3
---@field IsPathPending boolean read-only
---@field RemainingDistance number read-only
---@field isStopped boolean
NavAgent = {}
