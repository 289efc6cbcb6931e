---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBTimerManage
---@field renderTimer NBTimerManage static, read-only
---@overload fun(): NBTimerManage
NBTimerManage = {}

function NBTimerManage:ClearTimers() end

---@param arg1 integer
---@param arg2? integer
---@param arg3? fun(arg1: integer)
---@param arg4? fun()
---@param arg5? boolean
---@param arg6? string
---@return NBTimer
---@overload fun(self: NBTimerManage, arg1: integer, arg2?: fun(arg1: integer), arg3?: string): NBTimer
function NBTimerManage:CreateTimer(arg1, arg2, arg3, arg4, arg5, arg6) end

---@return NBTimerManage
function NBTimerManage.New() end

---@return string
function NBTimerManage:ToString() end

function NBTimerManage:Update() end
