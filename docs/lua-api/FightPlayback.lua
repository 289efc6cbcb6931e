---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FightPlayback
---@field Name string read-only
---@field Url string read-only
---@field WinFlag integer read-only
FightPlayback = {}

function FightPlayback:Release() end
