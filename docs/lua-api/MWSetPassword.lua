---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWSetPassword: MWWebData
---@overload fun(arg1: string, arg2: string, arg3: string): MWSetPassword
MWSetPassword = {}

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@return MWSetPassword
function MWSetPassword.New(arg1, arg2, arg3) end
