---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CommandMap
---@field facade NBFacade read-only
CommandMap = {}

---@param arg1 Signal
function CommandMap:Unmap(arg1) end
