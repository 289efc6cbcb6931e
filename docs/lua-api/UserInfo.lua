---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class UserInfo: CharacterInfo
---@field SummonID integer read-only
UserInfo = {}
