---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ExecuteActionManager
---@field instance ExecuteActionManager static, read-only
ExecuteActionManager = {}

---@param arg1 integer|string
---@param arg2? fun()
function ExecuteActionManager:AddSubTime(arg1, arg2) end

---@param arg1 integer|string
---@param arg2? fun()
function ExecuteActionManager:AddTargetTime(arg1, arg2) end

function ExecuteActionManager:Update() end
