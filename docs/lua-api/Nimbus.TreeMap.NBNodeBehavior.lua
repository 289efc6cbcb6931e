---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Nimbus.TreeMap.NBNodeBehavior: Component
---@field Data CfgExplorationRoom? read-only
---@field ShowState boolean
---@field doors Nimbus.TreeMap.NBDoorBehaviour[]
---@field isMatch boolean
Nimbus.TreeMap.NBNodeBehavior = {}

---@param arg1 integer|string
---@return Nimbus.TreeMap.NBDoorBehaviour?
function Nimbus.TreeMap.NBNodeBehavior:GetDoor(arg1) end
