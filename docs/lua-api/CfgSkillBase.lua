---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgSkillBase
---@field ActionCD integer
---@field BeginCD integer
---@field ConnectLevelBuff integer
---@field ConnectSkill integer
---@field CoolCD integer
---@field CorrectID string
---@field Description string
---@field DisplayID integer
---@field DisplayType integer
---@field Element integer
---@field ID integer
---@field IconId integer
---@field IngoreControl integer
---@field MarkJob string
---@field MarkNum integer
---@field MarkParam1 integer
---@field MarkParam2 integer
---@field MarkSex integer
---@field MarkType integer
---@field MaxTimes integer
---@field MoveType integer
---@field Name string
---@field PrepareCD integer
---@field Priority integer
---@field PriorityParam integer
---@field Reload integer
---@field Sign string
---@field Sort integer
---@field Status integer
---@field StatusPer integer
---@field TriggerDistance integer
---@field TriggerInterVal string
---@field TriggerTimes integer
---@field TriggerType integer
---@field Type integer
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
