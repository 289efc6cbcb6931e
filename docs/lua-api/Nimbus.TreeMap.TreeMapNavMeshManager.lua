---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Nimbus.TreeMap.TreeMapNavMeshManager
---@field instance Nimbus.TreeMap.TreeMapNavMeshManager static, read-only
---@field m_Bounds Bounds
---@field m_CurRoomId integer read-only
---@field m_FirstRoodId integer
Nimbus.TreeMap.TreeMapNavMeshManager = {}

---@param arg1 integer
function Nimbus.TreeMap.TreeMapNavMeshManager:CalcLinkState(arg1) end

---@return table<integer, Component[]>
function Nimbus.TreeMap.TreeMapNavMeshManager:GetCurRoomColliders() end

---@param arg1 integer
---@return Nimbus.TreeMap.NBLinkBehavior?
function Nimbus.TreeMap.TreeMapNavMeshManager:GetLink(arg1) end

---@param arg1? Nimbus.TreeMap.NBLinkBehavior
---@return integer
function Nimbus.TreeMap.TreeMapNavMeshManager:GetLinkState(arg1) end

---@param arg1? Nimbus.TreeMap.NBLinkBehavior
---@param arg2 boolean
---@return Routine|function
function Nimbus.TreeMap.TreeMapNavMeshManager:HideLinkByAnim(arg1, arg2) end

---@param arg1? Nimbus.TreeMap.NBNodeBehavior
---@return Routine|function
function Nimbus.TreeMap.TreeMapNavMeshManager:HideRoomByAnim(arg1) end

function Nimbus.TreeMap.TreeMapNavMeshManager:Reset() end

---@param arg1 integer
---@param arg2 boolean
function Nimbus.TreeMap.TreeMapNavMeshManager:SetLinkForbidState(arg1, arg2) end

---@param arg1 integer
---@param arg2 boolean
function Nimbus.TreeMap.TreeMapNavMeshManager:SetLinkObstacle(arg1, arg2) end

---@param arg1 integer
---@param arg2 boolean
function Nimbus.TreeMap.TreeMapNavMeshManager:SetLinkState(arg1, arg2) end

---@param arg1 integer
---@param arg2 boolean
function Nimbus.TreeMap.TreeMapNavMeshManager:SetRoomState(arg1, arg2) end

---@param arg1 integer
function Nimbus.TreeMap.TreeMapNavMeshManager:SetUnWalkRoad(arg1) end

---@param arg1 integer
function Nimbus.TreeMap.TreeMapNavMeshManager:SetWalkRoad(arg1) end

---@param arg1? Nimbus.TreeMap.NBLinkBehavior
---@param arg2 boolean
---@return Routine|function
function Nimbus.TreeMap.TreeMapNavMeshManager:ShowLinkByAnim(arg1, arg2) end

---@param arg1? Nimbus.TreeMap.NBNodeBehavior
---@return Routine|function
function Nimbus.TreeMap.TreeMapNavMeshManager:ShowRoomByAnim(arg1) end

---@param arg1 integer
---@param arg2 boolean
function Nimbus.TreeMap.TreeMapNavMeshManager:StarAnalysis(arg1, arg2) end

---@param arg1 boolean
function Nimbus.TreeMap.TreeMapNavMeshManager:UpdateNavmesh(arg1) end
