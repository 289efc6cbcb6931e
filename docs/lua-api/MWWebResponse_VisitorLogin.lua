---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWWebResponse_VisitorLogin: MWWebResponse_Login
MWWebResponse_VisitorLogin = {}
