---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWUserLogin: MWRecordRequest
---@overload fun(arg1: string, arg2: string, arg3: string, arg4: string, arg5: MWLoginType): MWUserLogin
MWUserLogin = {}

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 string
---@param arg5 MWLoginType
---@return MWUserLogin
function MWUserLogin.New(arg1, arg2, arg3, arg4, arg5) end
