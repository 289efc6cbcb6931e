---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgBuildLevelInfo
---@field building_id integer
---@field building_type integer
---@field cur_stament string
---@field curlevel integer
---@field icon integer
---@field model integer
---@field pos ConfigVector3
---@field pre_building_1 integer
---@field pre_building_2 integer
---@field unlock_effect integer
---@field upgrade_money1 integer
---@field upgrade_money1_num integer
---@field upgrade_money2 integer
---@field upgrade_money2_num integer
---@field upgrade_money3 integer
---@field upgrade_money3_num integer
---@field upgrade_time integer
---@overload fun(): CfgBuildLevelInfo
CfgBuildLevelInfo = {}

CfgBuildLevelInfo._KEY_building_id = "building_id"
CfgBuildLevelInfo._KEY_building_type = "building_type"
CfgBuildLevelInfo._KEY_cur_stament = "cur_stament"
CfgBuildLevelInfo._KEY_curlevel = "curlevel"
CfgBuildLevelInfo._KEY_icon = "icon"
CfgBuildLevelInfo._KEY_model = "model"
CfgBuildLevelInfo._KEY_pos = "pos"
CfgBuildLevelInfo._KEY_pre_building_1 = "pre_building_1"
CfgBuildLevelInfo._KEY_pre_building_2 = "pre_building_2"
CfgBuildLevelInfo._KEY_unlock_effect = "unlock_effect"
CfgBuildLevelInfo._KEY_upgrade_money1 = "upgrade_money1"
CfgBuildLevelInfo._KEY_upgrade_money1_num = "upgrade_money1_num"
CfgBuildLevelInfo._KEY_upgrade_money2 = "upgrade_money2"
CfgBuildLevelInfo._KEY_upgrade_money2_num = "upgrade_money2_num"
CfgBuildLevelInfo._KEY_upgrade_money3 = "upgrade_money3"
CfgBuildLevelInfo._KEY_upgrade_money3_num = "upgrade_money3_num"
CfgBuildLevelInfo._KEY_upgrade_time = "upgrade_time"

---@return integer
function CfgBuildLevelInfo:GetKey1() end

---@return CfgBuildLevelInfo
function CfgBuildLevelInfo.New() end
