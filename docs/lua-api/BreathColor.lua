---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class BreathColor: Component
BreathColor = {}

---@param arg1 Color
---@param arg2 Color
---@param arg3 number
---@param arg4 boolean
function BreathColor:SetValue(arg1, arg2, arg3, arg4) end

function BreathColor:StarBreath() end

function BreathColor:StopBreath() end
