---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Gather: Component
---@field index integer
---@field isEditor boolean static
---@field keyDown boolean static
Gather = {}
