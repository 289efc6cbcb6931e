---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class DelayDisplayManager
---@field instance DelayDisplayManager static, read-only
DelayDisplayManager = {}

---@param arg1? Delay
function DelayDisplayManager:AddDelayItem(arg1) end

---@param arg1? Delay
function DelayDisplayManager:RemoveDelayItem(arg1) end

function DelayDisplayManager:Update() end
