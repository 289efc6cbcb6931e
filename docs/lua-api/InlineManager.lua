---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class InlineManager: Component
---@field AnimationSpeed number
---@field HasInit boolean read-only
---@field PreparedAtlas string[]
---@field RenderType EmojiRenderType
InlineManager = {}

---@param arg1 integer
---@return boolean
---@overload fun(self: InlineManager, arg1: string): boolean
function InlineManager:CanRendering(arg1) end

function InlineManager:ClearAllSprites() end

---@param arg1 integer
---@return SpriteAsset
---@overload fun(self: InlineManager, arg1: string): SpriteAsset
function InlineManager:FindAtlas(arg1) end

---@param arg1 string
---@param arg2? SpriteAsset
---@return SpriteInfoGroup
---@return SpriteAsset
function InlineManager:FindSpriteGroup(arg1, arg2) end

function InlineManager:ForceRebuild() end

---@param arg1 SpriteAsset
function InlineManager:PushRenderAtlas(arg1) end

---@param arg1 InlineText
---@return IEmojiRender?
function InlineManager:Register(arg1) end

---@param arg1 InlineText
function InlineManager:UnRegister(arg1) end

---@param arg1 SpriteAsset
---@return boolean
function InlineManager:isRendering(arg1) end
