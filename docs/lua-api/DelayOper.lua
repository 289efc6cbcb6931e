---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class DelayOper: Oper
---@field timeout number
---@overload fun(arg1: number): DelayOper
DelayOper = {}

---@param arg1 number
---@return DelayOper
function DelayOper.New(arg1) end
