---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgHeroBase
---@field appear_audio integer
---@field appear_effect integer
---@field appear_time integer
---@field attack integer
---@field chip_typeid integer
---@field crit integer
---@field debut_begin_time integer
---@field debut_end_time integer
---@field debut_time integer
---@field defence integer
---@field describe string
---@field dialog integer
---@field dismiss_num integer
---@field hero_chip integer
---@field hero_index integer
---@field hero_star integer
---@field hero_tag string
---@field high_lookface integer
---@field icon integer
---@field id integer
---@field introduce string
---@field job integer
---@field life integer
---@field lookface integer
---@field lv_group integer
---@field magic_group integer
---@field name string
---@field nickname string
---@field quality_type integer
---@field scale number
---@field sex integer
---@field show integer
---@field speed integer
---@field star_coefficient integer
---@field star_group integer
---@field story string
---@field tribe integer
---@field unlcok_conditime integer
---@field unlcok_param integer
---@field unlcok_param2 integer
---@field unlock_time integer
---@overload fun(): CfgHeroBase
CfgHeroBase = {}

CfgHeroBase._KEY_appear_audio = "appear_audio"
CfgHeroBase._KEY_appear_effect = "appear_effect"
CfgHeroBase._KEY_appear_time = "appear_time"
CfgHeroBase._KEY_attack = "attack"
CfgHeroBase._KEY_chip_typeid = "chip_typeid"
CfgHeroBase._KEY_crit = "crit"
CfgHeroBase._KEY_debut_begin_time = "debut_begin_time"
CfgHeroBase._KEY_debut_end_time = "debut_end_time"
CfgHeroBase._KEY_debut_time = "debut_time"
CfgHeroBase._KEY_defence = "defence"
CfgHeroBase._KEY_describe = "describe"
CfgHeroBase._KEY_dialog = "dialog"
CfgHeroBase._KEY_dismiss_num = "dismiss_num"
CfgHeroBase._KEY_hero_chip = "hero_chip"
CfgHeroBase._KEY_hero_index = "hero_index"
CfgHeroBase._KEY_hero_star = "hero_star"
CfgHeroBase._KEY_hero_tag = "hero_tag"
CfgHeroBase._KEY_high_lookface = "high_lookface"
CfgHeroBase._KEY_icon = "icon"
CfgHeroBase._KEY_id = "id"
CfgHeroBase._KEY_introduce = "introduce"
CfgHeroBase._KEY_job = "job"
CfgHeroBase._KEY_life = "life"
CfgHeroBase._KEY_lookface = "lookface"
CfgHeroBase._KEY_lv_group = "lv_group"
CfgHeroBase._KEY_magic_group = "magic_group"
CfgHeroBase._KEY_name = "name"
CfgHeroBase._KEY_nickname = "nickname"
CfgHeroBase._KEY_quality_type = "quality_type"
CfgHeroBase._KEY_scale = "scale"
CfgHeroBase._KEY_sex = "sex"
CfgHeroBase._KEY_show = "show"
CfgHeroBase._KEY_speed = "speed"
CfgHeroBase._KEY_star_coefficient = "star_coefficient"
CfgHeroBase._KEY_star_group = "star_group"
CfgHeroBase._KEY_story = "story"
CfgHeroBase._KEY_tribe = "tribe"
CfgHeroBase._KEY_unlcok_conditime = "unlcok_conditime"
CfgHeroBase._KEY_unlcok_param = "unlcok_param"
CfgHeroBase._KEY_unlcok_param2 = "unlcok_param2"
CfgHeroBase._KEY_unlock_time = "unlock_time"

---@return integer
function CfgHeroBase:GetKey1() end

---@return CfgHeroBase
function CfgHeroBase.New() end
