---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class InteractiveLayer: BehaviourListener
InteractiveLayer = {}

---@param arg1 BaseElement
---@overload fun(self: InteractiveLayer, arg1: TriggerListener)
function InteractiveLayer:AddListenerItem(arg1) end

---@param arg1 BaseElement
function InteractiveLayer:RemoveListenerItem(arg1) end

---@param arg1? Entity
function InteractiveLayer:SetActiveArea(arg1) end
