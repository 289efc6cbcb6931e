---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class BehaviourListener: TargetedListener
---@field mouseDownSignal Signal read-only, dispatches (integer, Vector3, any)
---@field mouseUpAsButtonSignal Signal read-only, dispatches (integer, Vector3, any)
---@field mouseUpSignal Signal read-only, dispatches (integer)
---@overload fun(arg1?: any): BehaviourListener
BehaviourListener = {}

---@param arg1 integer
---@param arg2 Vector3
function BehaviourListener:NBOnMouseDown(arg1, arg2) end

---@param arg1 integer
function BehaviourListener:NBOnMouseUp(arg1) end

---@param arg1 integer
---@param arg2 Vector3
function BehaviourListener:NBOnMouseUpAsButton(arg1, arg2) end

---@param arg1? any
---@return BehaviourListener
function BehaviourListener.New(arg1) end
