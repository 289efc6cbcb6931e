---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgLevelEntry
---@field ModeID unknown
---@field Name unknown
---@field PosX unknown
---@field PosZ unknown
---@field SceneID unknown
---@field TargetID unknown
---@field TargetPosX unknown
---@field TargetPosZ unknown
---@field id unknown
---@field instancetemplte unknown
---@field level unknown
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
