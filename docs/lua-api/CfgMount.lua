---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgMount
---@field ModelId integer
---@field MountAtlas integer
---@field MountColorLevel integer
---@field MountIcon integer
---@field MountIndex integer
---@field MountName string
---@field MountTips string
---@field MountType integer
---@field scale number
---@field speed integer
---@overload fun(): CfgMount
CfgMount = {}

CfgMount._KEY_ModelId = "ModelId"
CfgMount._KEY_MountAtlas = "MountAtlas"
CfgMount._KEY_MountColorLevel = "MountColorLevel"
CfgMount._KEY_MountIcon = "MountIcon"
CfgMount._KEY_MountIndex = "MountIndex"
CfgMount._KEY_MountName = "MountName"
CfgMount._KEY_MountTips = "MountTips"
CfgMount._KEY_MountType = "MountType"
CfgMount._KEY_scale = "scale"
CfgMount._KEY_speed = "speed"

---@return integer
function CfgMount:GetKey1() end

---@return CfgMount
function CfgMount.New() end
