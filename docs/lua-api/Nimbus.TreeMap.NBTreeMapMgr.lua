---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Nimbus.TreeMap.NBTreeMapMgr
---@field instance Nimbus.TreeMap.NBTreeMapMgr static, read-only
---@field m_MapId integer
---@field m_Res NBResourceManager
Nimbus.TreeMap.NBTreeMapMgr = {}

function Nimbus.TreeMap.NBTreeMapMgr:ClearAll() end

---@param arg1 CfgExplorationRoomMgr
---@param arg2 CfgExplorationRoadMgr
---@param arg3 CfgExplorationEventMgr
function Nimbus.TreeMap.NBTreeMapMgr:Crate(arg1, arg2, arg3) end

---@return CfgExplorationEvent[]
function Nimbus.TreeMap.NBTreeMapMgr:GetAllEventData() end

---@return table<integer, Nimbus.TreeMap.NBLinkBehavior?>
function Nimbus.TreeMap.NBTreeMapMgr:GetAllLinks() end

---@return table<integer, Nimbus.TreeMap.NBNodeBehavior?>
function Nimbus.TreeMap.NBTreeMapMgr:GetAllNodes() end

---@return integer[]
function Nimbus.TreeMap.NBTreeMapMgr:GetAllRooms() end

---@param arg1 integer
---@return CfgExplorationEvent?
function Nimbus.TreeMap.NBTreeMapMgr:GetEventData(arg1) end

---@param arg1 integer
---@param arg2 integer
---@return integer
function Nimbus.TreeMap.NBTreeMapMgr:GetLinkId(arg1, arg2) end

---@param arg1 integer
---@return Nimbus.TreeMap.NBNodeBehavior?
function Nimbus.TreeMap.NBTreeMapMgr:GetNodeTransform(arg1) end

---@return boolean
function Nimbus.TreeMap.NBTreeMapMgr:HaveResError() end

---@param arg1 Entity
---@param arg2 NBResourceManager
function Nimbus.TreeMap.NBTreeMapMgr:Init(arg1, arg2) end

---@return Routine|function
function Nimbus.TreeMap.NBTreeMapMgr:RefreshPostion() end
