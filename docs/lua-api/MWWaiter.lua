---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWWaiter
---@field nextActiveTime integer
---@field waittingTime integer
MWWaiter = {}

function MWWaiter:Clear() end

---@return integer
function MWWaiter:GetWaitTime() end

function MWWaiter:RetsetNextActiveTime() end
