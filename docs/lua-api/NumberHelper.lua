---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NumberHelper
NumberHelper = {}

---@param arg1 integer|string
---@param arg2? integer
---@return string
function NumberHelper.ToRule(arg1, arg2) end
