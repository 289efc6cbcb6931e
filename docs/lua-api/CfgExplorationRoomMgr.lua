---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgExplorationRoomMgr: IConfigManager
---@field ItemTable table<integer, CfgExplorationRoom?> read-only
---@field list CfgExplorationRoom[] read-only
---@overload fun(): CfgExplorationRoomMgr
CfgExplorationRoomMgr = {}

---@return boolean
function CfgExplorationRoomMgr:Analyze() end

---@param arg1 integer
---@return CfgExplorationRoom?
function CfgExplorationRoomMgr:GetConfig(arg1) end

---@return CfgExplorationRoom[]
function CfgExplorationRoomMgr:GetList() end

---@param arg1 integer
---@return boolean
function CfgExplorationRoomMgr:Has(arg1) end

---@return CfgExplorationRoomMgr
function CfgExplorationRoomMgr.New() end

---@param arg1 CfgExplorationRoom[]
function CfgExplorationRoomMgr:SetList(arg1) end

---@param arg1? any
---@return CfgExplorationRoom?
function CfgExplorationRoomMgr:__index(arg1) end
