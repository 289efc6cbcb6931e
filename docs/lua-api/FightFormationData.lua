---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FightFormationData
---@field Formation integer read-only
---@field HaloList integer[] read-only
FightFormationData = {}
