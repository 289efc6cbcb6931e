---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBU3dDynObject: NBU3dObject
---@field Behaviour NBBehaviour? read-only
---@field ID integer read-only
---@field IsTrigger boolean
---@field TriggerEnable boolean
---@field m_collider Collider?
---@field m_triggerBehaviour NBTriggerBehaviour?
NBU3dDynObject = {}

---@param arg1 EBehaviourType
---@param arg2 BehaviourListener
function NBU3dDynObject:AddBehaviourListener(arg1, arg2) end

---@param arg1 TriggerListener
function NBU3dDynObject:AddTriggerListener(arg1) end

---@param arg1 integer
---@param arg2? (table<string, integer>)
function NBU3dDynObject:RefreshDynObject(arg1, arg2) end

---@param arg1 TriggerListener
function NBU3dDynObject:RemoveTriggerListener(arg1) end
