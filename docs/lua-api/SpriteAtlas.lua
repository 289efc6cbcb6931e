---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SpriteAtlas: Asset
SpriteAtlas = {}

---@param arg1 string
---@return Sprite
function SpriteAtlas:Find(arg1) end
