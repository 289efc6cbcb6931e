---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class AtlasStartManager: Component
AtlasStartManager = {}

---@param arg1 string
---@param arg2? fun(arg1: SpriteAtlas?)
function AtlasStartManager:RequestAtlas(arg1, arg2) end
