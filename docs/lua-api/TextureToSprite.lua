---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class TextureToSprite: Component
---@field border Vector4
---@field image Image?
---@field mainTexture Texture
TextureToSprite = {}
