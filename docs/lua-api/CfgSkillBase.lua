---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgSkillBase
---@field ActionCD unknown
---@field BeginCD unknown
---@field ConnectLevelBuff unknown
---@field ConnectSkill unknown
---@field CoolCD unknown
---@field CorrectID unknown
---@field Description unknown
---@field DisplayID unknown
---@field DisplayType unknown
---@field Element unknown
---@field ID unknown
---@field IconId unknown
---@field IngoreControl unknown
---@field MarkJob unknown
---@field MarkNum unknown
---@field MarkParam1 unknown
---@field MarkParam2 unknown
---@field MarkSex unknown
---@field MarkType unknown
---@field MaxTimes unknown
---@field MoveType unknown
---@field Name unknown
---@field PrepareCD unknown
---@field Priority unknown
---@field PriorityParam unknown
---@field Reload unknown
---@field Sign unknown
---@field Sort unknown
---@field Status unknown
---@field StatusPer unknown
---@field TriggerDistance unknown
---@field TriggerInterVal unknown
---@field TriggerTimes unknown
---@field TriggerType unknown
---@field Type unknown
---@overload fun(): CfgSkillBase
CfgSkillBase = {}

CfgSkillBase._KEY_ActionCD = "ActionCD"
CfgSkillBase._KEY_BeginCD = "BeginCD"
CfgSkillBase._KEY_ConnectLevelBuff = "ConnectLevelBuff"
CfgSkillBase._KEY_ConnectSkill = "ConnectSkill"
CfgSkillBase._KEY_CoolCD = "CoolCD"
CfgSkillBase._KEY_CorrectID = "CorrectID"
CfgSkillBase._KEY_Description = "Description"
CfgSkillBase._KEY_DisplayID = "DisplayID"
CfgSkillBase._KEY_DisplayType = "DisplayType"
CfgSkillBase._KEY_Element = "Element"
CfgSkillBase._KEY_ID = "ID"
CfgSkillBase._KEY_IconId = "IconId"
CfgSkillBase._KEY_IngoreControl = "IngoreControl"
CfgSkillBase._KEY_MarkJob = "MarkJob"
CfgSkillBase._KEY_MarkNum = "MarkNum"
CfgSkillBase._KEY_MarkParam1 = "MarkParam1"
CfgSkillBase._KEY_MarkParam2 = "MarkParam2"
CfgSkillBase._KEY_MarkSex = "MarkSex"
CfgSkillBase._KEY_MarkType = "MarkType"
CfgSkillBase._KEY_MaxTimes = "MaxTimes"
CfgSkillBase._KEY_MoveType = "MoveType"
CfgSkillBase._KEY_Name = "Name"
CfgSkillBase._KEY_PrepareCD = "PrepareCD"
CfgSkillBase._KEY_Priority = "Priority"
CfgSkillBase._KEY_PriorityParam = "PriorityParam"
CfgSkillBase._KEY_Reload = "Reload"
CfgSkillBase._KEY_Sign = "Sign"
CfgSkillBase._KEY_Sort = "Sort"
CfgSkillBase._KEY_Status = "Status"
CfgSkillBase._KEY_StatusPer = "StatusPer"
CfgSkillBase._KEY_TriggerDistance = "TriggerDistance"
CfgSkillBase._KEY_TriggerInterVal = "TriggerInterVal"
CfgSkillBase._KEY_TriggerTimes = "TriggerTimes"
CfgSkillBase._KEY_TriggerType = "TriggerType"
CfgSkillBase._KEY_Type = "Type"

---@return integer
function CfgSkillBase:GetKey1() end

---@return CfgSkillBase
function CfgSkillBase.New() end
