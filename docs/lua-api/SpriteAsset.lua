---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SpriteAsset: Asset
---@field AssetName string read-only
---@field ID integer read-only
---@field listSpriteGroup SpriteInfoGroup[] read-only
---@field texSource Texture read-only
SpriteAsset = {}
