---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBEventTriggerListener: EventTrigger, Component
---@field onClick fun()
---@field onDown fun()
---@field onEnter fun()
---@field onExit fun()
---@field onSelect fun()
---@field onUp fun()
---@field onUpdateSelect fun()
NBEventTriggerListener = {}

---@param arg1 Entity
---@param arg2 EventTriggerType
---@param arg3? fun(arg1: PointerEvent)
function NBEventTriggerListener.AddTriggersListener(arg1, arg2, arg3) end

---@param arg1 Transform
---@return NBEventTriggerListener
function NBEventTriggerListener.Get(arg1) end
