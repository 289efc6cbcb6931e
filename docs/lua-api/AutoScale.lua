---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class AutoScale: Component
AutoScale = {}

---@param arg1 boolean
---@param arg2 number
function AutoScale:SetState(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
function AutoScale:SetValue(arg1, arg2, arg3) end
