---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class StrDBConfigManager
---@field cfgStringMgr CfgStringMgr read-only
StrDBConfigManager = {}

function StrDBConfigManager:Init() end
