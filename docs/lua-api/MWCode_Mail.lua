---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWCode_Mail: MWWebData
---@overload fun(arg1: string, arg2: string): MWCode_Mail
MWCode_Mail = {}

---@param arg1 string
---@param arg2 string
---@return MWCode_Mail
function MWCode_Mail.New(arg1, arg2) end
