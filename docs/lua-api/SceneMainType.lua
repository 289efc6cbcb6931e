---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SceneMainType
SceneMainType = {}

SceneMainType.CharScene = 2
SceneMainType.FightScene = 3
SceneMainType.MainScene = 1
SceneMainType.MazeScene = 5
SceneMainType.None = 0
SceneMainType.RiskScene = 4
SceneMainType.WorldMazeScene = 6
