---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWWebResponse_UserRegist: MWWebResponse
---@field accountid string read-only
---@field bSucc boolean read-only
---@field isNew integer read-only
---@field loginInfo MWLoginInfo read-only
MWWebResponse_UserRegist = {}
