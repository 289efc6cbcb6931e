---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBTriggerBehaviour: Component
NBTriggerBehaviour = {}

---@param arg1 TriggerListener
function NBTriggerBehaviour:AddListener(arg1) end

---@param arg1 TriggerListener
function NBTriggerBehaviour:RemoveListener(arg1) end
