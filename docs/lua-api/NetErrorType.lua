---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NetErrorType
NetErrorType = {}

NetErrorType.DNS = 101
NetErrorType.Other = 103
NetErrorType.Runing = 102
