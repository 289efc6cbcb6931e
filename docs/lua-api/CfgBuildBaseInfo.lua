---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgBuildBaseInfo
---@field area unknown
---@field belong unknown
---@field building_area unknown
---@field building_name unknown
---@field building_type unknown
---@field effect unknown
---@field funtion_type unknown
---@field important unknown
---@field model unknown
---@field order unknown
---@field pos unknown
---@field stament unknown
---@field unlock_type unknown
---@overload fun(): CfgBuildBaseInfo
CfgBuildBaseInfo = {}

CfgBuildBaseInfo._KEY_area = "area"
CfgBuildBaseInfo._KEY_belong = "belong"
CfgBuildBaseInfo._KEY_building_area = "building_area"
CfgBuildBaseInfo._KEY_building_name = "building_name"
CfgBuildBaseInfo._KEY_building_type = "building_type"
CfgBuildBaseInfo._KEY_effect = "effect"
CfgBuildBaseInfo._KEY_funtion_type = "funtion_type"
CfgBuildBaseInfo._KEY_important = "important"
CfgBuildBaseInfo._KEY_model = "model"
CfgBuildBaseInfo._KEY_order = "order"
CfgBuildBaseInfo._KEY_pos = "pos"
CfgBuildBaseInfo._KEY_stament = "stament"
CfgBuildBaseInfo._KEY_unlock_type = "unlock_type"

---@return integer
function CfgBuildBaseInfo:GetKey1() end

---@return CfgBuildBaseInfo
function CfgBuildBaseInfo.New() end
