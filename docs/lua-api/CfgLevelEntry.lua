---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgLevelEntry
---@field ModeID integer
---@field Name string
---@field PosX number
---@field PosZ number
---@field SceneID integer
---@field TargetID integer
---@field TargetPosX number
---@field TargetPosZ number
---@field id integer
---@field instancetemplte integer
---@field level integer
---@overload fun(): CfgLevelEntry
CfgLevelEntry = {}

CfgLevelEntry._KEY_ModeID = "ModeID"
CfgLevelEntry._KEY_Name = "Name"
CfgLevelEntry._KEY_PosX = "PosX"
CfgLevelEntry._KEY_PosZ = "PosZ"
CfgLevelEntry._KEY_SceneID = "SceneID"
CfgLevelEntry._KEY_TargetID = "TargetID"
CfgLevelEntry._KEY_TargetPosX = "TargetPosX"
CfgLevelEntry._KEY_TargetPosZ = "TargetPosZ"
CfgLevelEntry._KEY_id = "id"
CfgLevelEntry._KEY_instancetemplte = "instancetemplte"
CfgLevelEntry._KEY_level = "level"

---@return integer
function CfgLevelEntry:GetKey1() end

---@return CfgLevelEntry
function CfgLevelEntry.New() end
