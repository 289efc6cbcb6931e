---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class XUtil
XUtil = {}

---@param arg1 integer
---@param arg2 integer
---@param arg3 string
---@param arg4 string
---@param arg5 string
---@param arg6 string
---@return string
function XUtil.GetTimeStrByInt(arg1, arg2, arg3, arg4, arg5, arg6) end
