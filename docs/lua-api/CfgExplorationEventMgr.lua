---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgExplorationEventMgr: IConfigManager
---@field ItemTable table<integer, CfgExplorationEvent?> read-only
---@field list CfgExplorationEvent[] read-only
---@overload fun(): CfgExplorationEventMgr
CfgExplorationEventMgr = {}

---@return boolean
function CfgExplorationEventMgr:Analyze() end

---@param arg1 integer
---@return CfgExplorationEvent?
function CfgExplorationEventMgr:GetConfig(arg1) end

---@return CfgExplorationEvent[]
function CfgExplorationEventMgr:GetList() end

---@param arg1 integer
---@return boolean
function CfgExplorationEventMgr:Has(arg1) end

---@return CfgExplorationEventMgr
function CfgExplorationEventMgr.New() end

---@param arg1 CfgExplorationEvent[]
function CfgExplorationEventMgr:SetList(arg1) end

---@param arg1? any
---@return CfgExplorationEvent?
function CfgExplorationEventMgr:__index(arg1) end
