---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Renderer: Component
---@field OwnMaterial Material
---@field OwnMaterials Material[] read-only
---@field SharedMaterial Material
---@field WorldBounds Bounds read-only
Renderer = {}
