---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgSceneInfo
---@field BeginMovie unknown
---@field BgMusic unknown
---@field BoxMovie unknown
---@field FindEudPos unknown
---@field HavePet unknown
---@field MapBg unknown
---@field OpenFile unknown
---@field ProcessType unknown
---@field SceneLoadBg unknown
---@field SceneLoadDes unknown
---@field ShowOther unknown
---@field StoryDslFile unknown
---@field WaitFlag unknown
---@field fightDir unknown
---@field fightPos unknown
---@field id unknown
---@field ini_index unknown
---@field luaFile unknown
---@field map_time unknown
---@field monster_group unknown
---@field music_index unknown
---@field name unknown
---@field reborn_x unknown
---@field reborn_y unknown
---@field scene_BitType unknown
---@field scene_type unknown
---@field type unknown
---@overload fun(): CfgSceneInfo
CfgSceneInfo = {}

CfgSceneInfo._KEY_BeginMovie = "BeginMovie"
CfgSceneInfo._KEY_BgMusic = "BgMusic"
CfgSceneInfo._KEY_BoxMovie = "BoxMovie"
CfgSceneInfo._KEY_FindEudPos = "FindEudPos"
CfgSceneInfo._KEY_HavePet = "HavePet"
CfgSceneInfo._KEY_MapBg = "MapBg"
CfgSceneInfo._KEY_OpenFile = "OpenFile"
CfgSceneInfo._KEY_ProcessType = "ProcessType"
CfgSceneInfo._KEY_SceneLoadBg = "SceneLoadBg"
CfgSceneInfo._KEY_SceneLoadDes = "SceneLoadDes"
CfgSceneInfo._KEY_ShowOther = "ShowOther"
CfgSceneInfo._KEY_StoryDslFile = "StoryDslFile"
CfgSceneInfo._KEY_WaitFlag = "WaitFlag"
CfgSceneInfo._KEY_fightDir = "fightDir"
CfgSceneInfo._KEY_fightPos = "fightPos"
CfgSceneInfo._KEY_id = "id"
CfgSceneInfo._KEY_ini_index = "ini_index"
CfgSceneInfo._KEY_luaFile = "luaFile"
CfgSceneInfo._KEY_map_time = "map_time"
CfgSceneInfo._KEY_monster_group = "monster_group"
CfgSceneInfo._KEY_music_index = "music_index"
CfgSceneInfo._KEY_name = "name"
CfgSceneInfo._KEY_reborn_x = "reborn_x"
CfgSceneInfo._KEY_reborn_y = "reborn_y"
CfgSceneInfo._KEY_scene_BitType = "scene_BitType"
CfgSceneInfo._KEY_scene_type = "scene_type"
CfgSceneInfo._KEY_type = "type"

---@return integer
function CfgSceneInfo:GetKey1() end

---@return CfgSceneInfo
function CfgSceneInfo.New() end
