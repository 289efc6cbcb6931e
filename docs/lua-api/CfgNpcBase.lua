---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgNpcBase
---@field bAutoShow unknown
---@field cellx unknown
---@field celly unknown
---@field describe unknown
---@field dir unknown
---@field faction_tag unknown
---@field id unknown
---@field lookface unknown
---@field magic_amend_id unknown
---@field mapid unknown
---@field modelId unknown
---@field name unknown
---@field path unknown
---@field speed unknown
---@overload fun(): CfgNpcBase
CfgNpcBase = {}

CfgNpcBase._KEY_bAutoShow = "bAutoShow"
CfgNpcBase._KEY_cellx = "cellx"
CfgNpcBase._KEY_celly = "celly"
CfgNpcBase._KEY_describe = "describe"
CfgNpcBase._KEY_dir = "dir"
CfgNpcBase._KEY_faction_tag = "faction_tag"
CfgNpcBase._KEY_id = "id"
CfgNpcBase._KEY_lookface = "lookface"
CfgNpcBase._KEY_magic_amend_id = "magic_amend_id"
CfgNpcBase._KEY_mapid = "mapid"
CfgNpcBase._KEY_modelId = "modelId"
CfgNpcBase._KEY_name = "name"
CfgNpcBase._KEY_path = "path"
CfgNpcBase._KEY_speed = "speed"

---@return integer
function CfgNpcBase:GetKey1() end

---@return CfgNpcBase
function CfgNpcBase.New() end
