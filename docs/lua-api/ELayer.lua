---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ELayer
ELayer = {}

ELayer.Layer_Decal = 10
ELayer.Layer_Default = 0
ELayer.Layer_GameObject = 9
ELayer.Layer_Ground = 11
ELayer.Layer_IgnoreRaycast = 2
ELayer.Layer_MainPlayer = 13
ELayer.Layer_ModelRTT = 12
ELayer.Layer_ObjectCanvas = 18
ELayer.Layer_PreEffect = 16
ELayer.Layer_PreGameObject = 15
ELayer.Layer_TerrainObject = 14
ELayer.Layer_UI = 5
ELayer.Layer_UI_2D = 8
