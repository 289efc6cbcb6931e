---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FightPlaybackMgr
---@field instance FightPlaybackMgr static, read-only
FightPlaybackMgr = {}

---@return FightPlayback
function FightPlaybackMgr:GetNewPlayBack() end

---@param arg1 string
---@param arg2 string
---@param arg3 integer
---@param arg4 string
---@return FightPlayback
function FightPlaybackMgr:Playback(arg1, arg2, arg3, arg4) end

function FightPlaybackMgr:StopAll() end
