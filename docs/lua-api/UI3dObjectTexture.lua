---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class UI3dObjectTexture: NBU3dDynObject
---@field m_height integer
---@field m_isMakePixelPerfect boolean
---@field m_texture RawImage? read-only
---@field m_width integer
UI3dObjectTexture = {}
