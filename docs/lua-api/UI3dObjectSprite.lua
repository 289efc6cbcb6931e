---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class UI3dObjectSprite: NBU3dObject
---@field m_height integer
---@field m_isMakePixelPerfect boolean
---@field m_sprite Image? read-only
---@field m_width integer
UI3dObjectSprite = {}
