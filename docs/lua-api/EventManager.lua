---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class EventManager
---@field instance EventManager static, read-only
EventManager = {}

---@param arg1? fun(arg1: integer, ...: any)
---@param arg2 integer[]
function EventManager:AddHandler(arg1, arg2) end

function EventManager:ClearAllHandler() end

---@param arg1 integer
function EventManager:ClearHandler(arg1) end

---@param arg1 integer
---@param arg2? fun(arg1: integer, ...: any)
function EventManager:DelHandler(arg1, arg2) end

---@param arg1 integer
---@param arg2 any[]
function EventManager:SendEvent(arg1, arg2) end
