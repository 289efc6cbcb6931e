---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBAtlas
---@field altasName string read-only
NBAtlas = {}

function NBAtlas:Clear() end

---@param arg1 string
---@return Sprite
function NBAtlas:GetSprite(arg1) end

---@param arg1 SpriteAtlas
---@return boolean
function NBAtlas:Load(arg1) end
