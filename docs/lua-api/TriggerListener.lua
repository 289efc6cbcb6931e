---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class TriggerListener: TargetedListener
---@field triggerEnterSignal Signal read-only, dispatches (Collider?, any)
---@field triggerExitSignal Signal read-only, dispatches (Collider?, any)
---@field triggerStaySignal Signal read-only, dispatches (Collider?, any)
---@overload fun(arg1?: any): TriggerListener
TriggerListener = {}

---@param arg1? any
---@return TriggerListener
function TriggerListener.New(arg1) end
