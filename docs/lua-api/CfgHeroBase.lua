---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgHeroBase
---@field appear_audio unknown
---@field appear_effect unknown
---@field appear_time unknown
---@field attack unknown
---@field chip_typeid unknown
---@field crit unknown
---@field debut_begin_time unknown
---@field debut_end_time unknown
---@field debut_time unknown
---@field defence unknown
---@field describe unknown
---@field dialog unknown
---@field dismiss_num unknown
---@field hero_chip unknown
---@field hero_index unknown
---@field hero_star unknown
---@field hero_tag unknown
---@field high_lookface unknown
---@field icon unknown
---@field id unknown
---@field introduce unknown
---@field job unknown
---@field life unknown
---@field lookface unknown
---@field lv_group unknown
---@field magic_group unknown
---@field name unknown
---@field nickname unknown
---@field quality_type unknown
---@field scale unknown
---@field sex unknown
---@field show unknown
---@field speed unknown
---@field star_coefficient unknown
---@field star_group unknown
---@field story unknown
---@field tribe unknown
---@field unlcok_conditime unknown
---@field unlcok_param unknown
---@field unlcok_param2 unknown
---@field unlock_time unknown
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
