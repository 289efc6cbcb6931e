---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgSceneInfo
---@field BeginMovie integer
---@field BgMusic integer
---@field BoxMovie integer
---@field FindEudPos ConfigVector3
---@field HavePet integer
---@field MapBg integer
---@field OpenFile integer
---@field ProcessType integer
---@field SceneLoadBg integer
---@field SceneLoadDes integer
---@field ShowOther integer
---@field StoryDslFile string
---@field WaitFlag integer
---@field fightDir integer
---@field fightPos ConfigVector3
---@field id integer
---@field ini_index integer
---@field luaFile string
---@field map_time integer
---@field monster_group integer
---@field music_index integer
---@field name string
---@field reborn_x integer
---@field reborn_y integer
---@field scene_BitType integer
---@field scene_type integer
---@field type integer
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
