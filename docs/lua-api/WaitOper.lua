---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class WaitOper: TimeoutOper
---@overload fun(arg1: integer): WaitOper
WaitOper = {}

---@param arg1 integer
---@return WaitOper
function WaitOper.New(arg1) end
