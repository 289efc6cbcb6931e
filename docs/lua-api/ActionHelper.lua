---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ActionHelper
ActionHelper = {}

---@param arg1 NBAvatar
---@param arg2 EAnimName
---@param arg3 integer
---@param arg4 ESkeleton
---@return Routine|function
function ActionHelper.PlayAction(arg1, arg2, arg3, arg4) end

---@param arg1 NBResourceManager
---@param arg2 integer
---@return Routine|function
function ActionHelper.WaitLoadAssets(arg1, arg2) end
