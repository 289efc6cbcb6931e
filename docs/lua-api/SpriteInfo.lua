---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SpriteInfo
---@field sprite Sprite read-only
---@field tag string read-only
---@field uv Vector2[] read-only
SpriteInfo = {}
