---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class LoginModel
---@field LoginSocket TcpPeer read-only
---@field loginData LoginData read-only
LoginModel = {}
