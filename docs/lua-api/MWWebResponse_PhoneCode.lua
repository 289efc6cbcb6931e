---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWWebResponse_PhoneCode: MWWebResponse
MWWebResponse_PhoneCode = {}

---@return boolean
function MWWebResponse_PhoneCode:IsSendSucc() end
