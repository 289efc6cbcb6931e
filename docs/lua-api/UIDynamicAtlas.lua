---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class UIDynamicAtlas
---@field instance UIDynamicAtlas static, read-only
UIDynamicAtlas = {}

---@param arg1 integer
function UIDynamicAtlas:Dispose(arg1) end

---@param arg1 integer
---@param arg2? fun()
function UIDynamicAtlas:Load(arg1, arg2) end

---@param arg1? Graphic
---@param arg2 boolean
function UIDynamicAtlas:SetGrey(arg1, arg2) end

---@param arg1? Image
---@param arg2 integer
---@param arg3 integer
---@param arg4 string
---@param arg5? fun()
function UIDynamicAtlas:SetPreAtlasSprite(arg1, arg2, arg3, arg4, arg5) end

---@param arg1? Image
---@param arg2 integer
---@param arg3 string
---@param arg4? fun()
---@overload fun(self: UIDynamicAtlas, arg1?: Image, arg2: integer)
function UIDynamicAtlas:SetSprite(arg1, arg2, arg3, arg4) end

---@param arg1? SpriteRenderer
---@param arg2 integer
---@param arg3 string
---@param arg4? fun()
function UIDynamicAtlas:SetSpriteRender(arg1, arg2, arg3, arg4) end
