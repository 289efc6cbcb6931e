---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBLanImage: NBImage, Component
---@field LanAtlasID integer static
---@field m_name string
---@field spriteName string
NBLanImage = {}

function NBLanImage:SetSprite() end

---@param arg1 string
function NBLanImage:SetSpriteByName(arg1) end
