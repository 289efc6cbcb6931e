---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RenderBuffAlpha
---@field Count integer
---@field Shaders RenderBuffAlphaRender[] read-only
RenderBuffAlpha = {}
