---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWWebResponse_SetPassword: MWWebResponse_Outcome
---@field password string read-only
MWWebResponse_SetPassword = {}
