---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWUserRegist: MWRecordRequest
---@overload fun(arg1: string, arg2: string, arg3: string, arg4: MWLoginType): MWUserRegist
MWUserRegist = {}

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 MWLoginType
---@return MWUserRegist
function MWUserRegist.New(arg1, arg2, arg3, arg4) end
