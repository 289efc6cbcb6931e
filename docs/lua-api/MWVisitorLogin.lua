---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWVisitorLogin: MWRecordRequest
---@overload fun(arg1: string, arg2: string): MWVisitorLogin
MWVisitorLogin = {}

---@param arg1 string
---@param arg2 string
---@return MWVisitorLogin
function MWVisitorLogin.New(arg1, arg2) end
