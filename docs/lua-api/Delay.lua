---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Delay: Component
---@field Count number
---@field DelayTime number
---@field TimeBegin number
---@field TimeScale number
Delay = {}

---@param arg1 number
function Delay:SetTimeScale(arg1) end

function Delay:ShowSelf() end

---@return boolean
function Delay:UpdateTime() end
