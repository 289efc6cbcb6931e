---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class OverseasAccBindFBInfo: OverseasAccBindInfo
---@field bBindFB boolean read-only
---@field bindFBAcc string read-only
OverseasAccBindFBInfo = {}
