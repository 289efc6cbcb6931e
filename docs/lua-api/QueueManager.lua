---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class QueueManager
---@field Instance QueueManager static, read-only
---@field queueList NBQueue[]
QueueManager = {}

---@param arg1 NBQueue
function QueueManager:AddToQueuePool(arg1) end

function QueueManager:ClearAllQueueData() end

---@param arg1? string
---@return NBQueue
function QueueManager:CreateNBQueue(arg1) end
