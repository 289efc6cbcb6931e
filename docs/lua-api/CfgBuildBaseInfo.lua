---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgBuildBaseInfo
---@field area integer
---@field belong integer
---@field building_area integer
---@field building_name string
---@field building_type integer
---@field effect integer
---@field funtion_type integer
---@field important integer
---@field model integer
---@field order integer
---@field pos ConfigVector3
---@field stament string
---@field unlock_type integer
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
