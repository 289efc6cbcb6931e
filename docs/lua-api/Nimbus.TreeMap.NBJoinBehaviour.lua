---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Nimbus.TreeMap.NBJoinBehaviour: Component
---@field JoinPDir Vector3
---@field JoinPPos Vector3
---@field OriginalRotation Vector3
Nimbus.TreeMap.NBJoinBehaviour = {}

---@param arg1 Nimbus.TreeMap.NBJoinBehaviour
function Nimbus.TreeMap.NBJoinBehaviour:AttachTo(arg1) end

---@param arg1 Nimbus.TreeMap.NBJoinBehaviour
---@return Vector3
function Nimbus.TreeMap.NBJoinBehaviour.GetParentDir(arg1) end

---@param arg1 Nimbus.TreeMap.NBJoinBehaviour
---@return Vector3
function Nimbus.TreeMap.NBJoinBehaviour.GetParentPos(arg1) end

---@param arg1 Transform
---@param arg2? Transform
---@return Vector3
function Nimbus.TreeMap.NBJoinBehaviour.LocalToLocal(arg1, arg2) end
