---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgSkillBaseMgr: IConfigManager
---@field ItemTable table<integer, CfgSkillBase?> read-only
---@field list CfgSkillBase[] read-only
---@overload fun(): CfgSkillBaseMgr
CfgSkillBaseMgr = {}

---@return boolean
function CfgSkillBaseMgr:Analyze() end

---@param arg1 integer
---@return CfgSkillBase?
function CfgSkillBaseMgr:GetConfig(arg1) end

---@return CfgSkillBase[]
function CfgSkillBaseMgr:GetList() end

---@param arg1 integer
---@return boolean
function CfgSkillBaseMgr:Has(arg1) end

---@return CfgSkillBaseMgr
function CfgSkillBaseMgr.New() end

---@param arg1 CfgSkillBase[]
function CfgSkillBaseMgr:SetList(arg1) end

---@param arg1? any
---@return CfgSkillBase?
function CfgSkillBaseMgr:__index(arg1) end
