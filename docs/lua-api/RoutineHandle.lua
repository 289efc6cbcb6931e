---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RoutineHandle
---@field IsRunning boolean read-only
RoutineHandle = {}

function RoutineHandle:Stop() end
