---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Window
Window = {}

---@param arg1 integer
---@param arg2 integer
---@param arg3 boolean
function Window.SetResolution(arg1, arg2, arg3) end
