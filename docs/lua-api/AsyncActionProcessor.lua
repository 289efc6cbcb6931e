---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class AsyncActionProcessor
---@field CurActionNum integer read-only
AsyncActionProcessor = {}

---@param arg1 integer
function AsyncActionProcessor:HandleActions(arg1) end

---@param arg1? fun()
function AsyncActionProcessor:QueueAction(arg1) end
