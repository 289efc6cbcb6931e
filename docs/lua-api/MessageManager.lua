---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MessageManager
---@field instance MessageManager static, read-only
MessageManager = {}

---@param arg1 string
function MessageManager:FlowMessage(arg1) end
