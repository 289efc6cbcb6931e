---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWPhoneIsRegist: MWWebData
---@overload fun(arg1: string, arg2: string): MWPhoneIsRegist
MWPhoneIsRegist = {}

---@param arg1 string
---@param arg2 string
---@return MWPhoneIsRegist
function MWPhoneIsRegist.New(arg1, arg2) end
