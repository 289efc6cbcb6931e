---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWWebResponse_MailCode: MWWebResponse_Outcome
MWWebResponse_MailCode = {}
