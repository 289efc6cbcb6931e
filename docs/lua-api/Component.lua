---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Component: Object
---@field Enabled boolean
---@field Entity Entity read-only
---@field IsLive boolean read-only
---@field Transform Transform read-only
---@field TypeName string read-only
Component = {}

---@param arg1 string
---@return Component?
function Component:GetComponent(arg1) end

---@param arg1 Routine|function
---@return RoutineHandle
function Component:StartRoutine(arg1) end

function Component:StopAllRoutines() end

---@param arg1? any
---@return any
function Component:__index(arg1) end

---@param arg1 string
---@param arg2? any
function Component:__newindex(arg1, arg2) end
