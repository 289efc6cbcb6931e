---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class OverseasAccBindInfo: OverseasWebResponse
---@field bError boolean read-only
---@field status string read-only
OverseasAccBindInfo = {}
