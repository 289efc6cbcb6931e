---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Nimbus.TreeMap.NBTreeMapBehavior: Component
---@field ResError boolean read-only
---@field m_rooms integer[] read-only
Nimbus.TreeMap.NBTreeMapBehavior = {}

function Nimbus.TreeMap.NBTreeMapBehavior:ClearAll() end

---@param arg1 integer
---@param arg2 integer|string
---@return Nimbus.TreeMap.NBDoorBehaviour?
function Nimbus.TreeMap.NBTreeMapBehavior:GetDoorBehaviour(arg1, arg2) end

---@param arg1 integer
---@return Nimbus.TreeMap.NBNodeBehavior?
function Nimbus.TreeMap.NBTreeMapBehavior:GetNodeBehaviour(arg1) end
