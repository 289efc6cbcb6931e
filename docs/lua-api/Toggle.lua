---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Toggle: Widget, Component
Toggle = {}

---@param arg1? fun(arg1: boolean)
function Toggle:AddChangeListener(arg1) end

---@param arg1? fun(arg1: boolean)
function Toggle:RemoveChangeListener(arg1) end
