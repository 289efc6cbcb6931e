---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWWebResponse_Login: MWWebResponse
---@field accountid string read-only
---@field isNew integer read-only
---@field loginInfo MWLoginInfo read-only
---@field loginSuccess boolean read-only
---@field token string read-only
MWWebResponse_Login = {}
