---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ModelInstance
---@field load LoadModel read-only
---@field login LoginModel read-only
---@field maps MapModel read-only
---@field martenPlatform MartenPlatformModel read-only
---@field npcs NpcModel read-only
---@field plot DialogModel read-only
---@field scene SceneModel read-only
ModelInstance = {}
