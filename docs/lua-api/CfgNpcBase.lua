---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgNpcBase
---@field bAutoShow integer
---@field cellx integer
---@field celly integer
---@field describe string
---@field dir number
---@field faction_tag string
---@field id integer
---@field lookface integer
---@field magic_amend_id integer
---@field mapid integer
---@field modelId integer
---@field name string
---@field path string
---@field speed number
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
