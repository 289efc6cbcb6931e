---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Sprite: Asset
---@field rect Rect read-only
---@field texture Texture read-only
Sprite = {}

---@param arg1 Texture
---@return Sprite
function Sprite.FromTexture(arg1) end
