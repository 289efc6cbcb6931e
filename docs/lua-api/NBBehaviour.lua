---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBBehaviour: Component
NBBehaviour = {}

---@param arg1 BehaviourListener
function NBBehaviour:AddListener(arg1) end

function NBBehaviour:OnCancelSelect() end

---@param arg1 BehaviourListener
function NBBehaviour:RemoveListener(arg1) end

---@param arg1 integer
---@param arg2 Vector3
function NBBehaviour:WeOnMouseDown(arg1, arg2) end

function NBBehaviour:WeOnMouseEnter() end

function NBBehaviour:WeOnMouseExit() end

---@param arg1 integer
function NBBehaviour:WeOnMouseUp(arg1) end

---@param arg1 integer
---@param arg2 Vector3
function NBBehaviour:WeOnMouseUpAsButton(arg1, arg2) end
