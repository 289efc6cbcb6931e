---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Touch
---@field delta Vector2 read-only
---@field id integer read-only
---@field phase TouchPhase read-only
---@field position Vector2 read-only
Touch = {}
