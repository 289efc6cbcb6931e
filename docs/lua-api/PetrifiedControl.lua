---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PetrifiedControl: Component
PetrifiedControl = {}

---@param arg1 boolean
function PetrifiedControl:SetPetrifiedState(arg1) end
