---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class IEmojiRender
---@field Speed number
---@field renderType EmojiRenderType read-only
IEmojiRender = {}

---@return SpriteAsset[]
function IEmojiRender:GetAllRenderAtlas() end

---@return InlineText[]
function IEmojiRender:GetAllRenders() end

---@param arg1 SpriteAsset
---@return boolean
function IEmojiRender:isRendingAtlas(arg1) end
