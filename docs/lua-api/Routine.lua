---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Routine
Routine = {}

---@param arg1 Routine|function
---@return RoutineHandle
function Routine.Start(arg1) end
