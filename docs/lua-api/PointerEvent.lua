---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PointerEvent
---@field clickCount integer read-only
---@field delta Vector2 read-only
---@field dragging boolean read-only
---@field pointerId integer read-only
---@field position Vector2 read-only
---@field pressPosition Vector2 read-only
---@field scroll Vector2 read-only
PointerEvent = {}
