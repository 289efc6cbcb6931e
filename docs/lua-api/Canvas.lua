---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Canvas: Component
---@field ScaleFactor number read-only
---@field ViewCamera Camera? read-only
---@field matchHeight number
Canvas = {}
