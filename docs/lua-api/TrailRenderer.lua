---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class TrailRenderer: Renderer, Component
TrailRenderer = {}

function TrailRenderer:Clear() end
