---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWVisitorBind_Mail: MWRecordRequest
---@overload fun(arg1: string, arg2: string, arg3: string, arg4: string): MWVisitorBind_Mail
MWVisitorBind_Mail = {}

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 string
---@return MWVisitorBind_Mail
function MWVisitorBind_Mail.New(arg1, arg2, arg3, arg4) end
