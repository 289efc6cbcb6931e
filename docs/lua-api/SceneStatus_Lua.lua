---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SceneStatus_Lua: SceneStatusBase
---@field m_luaConfig CfgSceneInfo? read-only
SceneStatus_Lua = {}
