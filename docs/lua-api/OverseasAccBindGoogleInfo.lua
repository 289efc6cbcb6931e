---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class OverseasAccBindGoogleInfo: OverseasAccBindInfo
---@field bBindGoogle boolean read-only
---@field bindGoogleAcc string read-only
OverseasAccBindGoogleInfo = {}
