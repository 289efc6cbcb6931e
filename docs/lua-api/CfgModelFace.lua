---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgModelFace
---@field backModelId unknown
---@field bodyModelId unknown
---@field chestOffset unknown
---@field headCenterOffset unknown
---@field headModelId unknown
---@field id unknown
---@field lHandModelId unknown
---@field mountId unknown
---@field rHandModelId unknown
---@field skinMatId unknown
---@overload fun(): CfgModelFace
CfgModelFace = {}

CfgModelFace._KEY_backModelId = "backModelId"
CfgModelFace._KEY_bodyModelId = "bodyModelId"
CfgModelFace._KEY_chestOffset = "chestOffset"
CfgModelFace._KEY_headCenterOffset = "headCenterOffset"
CfgModelFace._KEY_headModelId = "headModelId"
CfgModelFace._KEY_id = "id"
CfgModelFace._KEY_lHandModelId = "lHandModelId"
CfgModelFace._KEY_mountId = "mountId"
CfgModelFace._KEY_rHandModelId = "rHandModelId"
CfgModelFace._KEY_skinMatId = "skinMatId"

---@return integer
function CfgModelFace:GetKey1() end

---@return CfgModelFace
function CfgModelFace.New() end
