---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class TcpNetService: NetService
---@field IP string read-only
---@field Name string read-only
---@field Port integer read-only
TcpNetService = {}
