---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgBuildLevelInfo
---@field building_id unknown
---@field building_type unknown
---@field cur_stament unknown
---@field curlevel unknown
---@field icon unknown
---@field model unknown
---@field pos unknown
---@field pre_building_1 unknown
---@field pre_building_2 unknown
---@field unlock_effect unknown
---@field upgrade_money1 unknown
---@field upgrade_money1_num unknown
---@field upgrade_money2 unknown
---@field upgrade_money2_num unknown
---@field upgrade_money3 unknown
---@field upgrade_money3_num unknown
---@field upgrade_time unknown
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
