---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgLevelEntryMgr: IConfigManager
---@field ItemTable table<integer, CfgLevelEntry?> read-only
---@field list CfgLevelEntry[] read-only
---@overload fun(): CfgLevelEntryMgr
CfgLevelEntryMgr = {}

---@return boolean
function CfgLevelEntryMgr:Analyze() end

---@param arg1 integer
---@return CfgLevelEntry?
function CfgLevelEntryMgr:GetConfig(arg1) end

---@return CfgLevelEntry[]
function CfgLevelEntryMgr:GetList() end

---@param arg1 integer
---@return boolean
function CfgLevelEntryMgr:Has(arg1) end

---@return CfgLevelEntryMgr
function CfgLevelEntryMgr.New() end

---@param arg1 CfgLevelEntry[]
function CfgLevelEntryMgr:SetList(arg1) end

---@param arg1? any
---@return CfgLevelEntry?
function CfgLevelEntryMgr:__index(arg1) end
