---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Slider: Widget, Component
Slider = {}

---@param arg1? fun(arg1: number)
function Slider:AddChangeListener(arg1) end

---@param arg1? fun(arg1: number)
function Slider:RemoveChangeListener(arg1) end
