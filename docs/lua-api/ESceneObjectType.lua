---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ESceneObjectType
ESceneObjectType = {}

ESceneObjectType.Begin = 0
ESceneObjectType.Build = 11
ESceneObjectType.Character = 1
ESceneObjectType.End = 15
ESceneObjectType.Eudemon = 4
ESceneObjectType.GameObject = 0
ESceneObjectType.GatherObject = 9
ESceneObjectType.Guide = 14
ESceneObjectType.Item = 7
ESceneObjectType.MainPlayer = 6
ESceneObjectType.MazeEvent = 13
ESceneObjectType.Monster = 3
ESceneObjectType.Npc = 2
ESceneObjectType.OtherPlayer = 5
ESceneObjectType.RiskEvent = 12
ESceneObjectType.Trainer = 10
ESceneObjectType.TransPoint = 8
