---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Dropdown: Widget, Component
Dropdown = {}

---@param arg1? fun(arg1: integer)
function Dropdown:AddChangeListener(arg1) end

---@param arg1? fun(arg1: integer)
function Dropdown:RemoveChangeListener(arg1) end
