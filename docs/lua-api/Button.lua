---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Button: Widget, Component
Button = {}

---@param arg1? fun()
function Button:AddClickListener(arg1) end

---@param arg1? fun()
function Button:RemoveClickListener(arg1) end
