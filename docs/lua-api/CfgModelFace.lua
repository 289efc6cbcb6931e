---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgModelFace
---@field backModelId integer
---@field bodyModelId integer
---@field chestOffset ConfigVector3
---@field headCenterOffset ConfigVector3
---@field headModelId integer
---@field id integer
---@field lHandModelId integer
---@field mountId integer
---@field rHandModelId integer
---@field skinMatId integer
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
