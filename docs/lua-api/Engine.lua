---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Engine
Engine = {}

---@param arg1? integer
function Engine.Quit(arg1) end
