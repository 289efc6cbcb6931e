---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWPhoneVerificationCodeData: MWWebData
---@overload fun(arg1: string, arg2: string): MWPhoneVerificationCodeData
MWPhoneVerificationCodeData = {}

---@param arg1 string
---@param arg2 string
---@return MWPhoneVerificationCodeData
function MWPhoneVerificationCodeData.New(arg1, arg2) end
