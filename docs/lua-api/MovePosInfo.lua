---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MovePosInfo
---@field pos Vector3
---@field sceneID integer
MovePosInfo = {}
