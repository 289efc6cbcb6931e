---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class TextureAssets: Component
---@field ChangeScale boolean
---@field StandWidth number
---@field Width integer read-only
---@field commonId integer
---@field curSprite Sprite
---@field defaultId integer
---@field img NBImage?
---@field isGetAttrib boolean
---@field isLoad boolean
---@field raw NBRawImage?
---@field ren SpriteRenderer?
---@field resourceId integer
---@field standScale number
TextureAssets = {}

function TextureAssets:ClearResouceId() end

---@param arg1? fun()
function TextureAssets:Load(arg1) end

function TextureAssets:RecycleMemory() end

---@param arg1 integer
---@param arg2? fun()
function TextureAssets:SetResourceId(arg1, arg2) end
