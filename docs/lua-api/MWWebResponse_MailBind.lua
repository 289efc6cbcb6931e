---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWWebResponse_MailBind: MWWebResponse_Outcome
---@field loginInfo MWLoginInfo read-only
MWWebResponse_MailBind = {}
