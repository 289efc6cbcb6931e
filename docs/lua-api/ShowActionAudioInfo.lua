---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ShowActionAudioInfo
---@field AudioID integer
---@field BattleAudioType BattleAudioType
---@field Volume number
---@overload fun(): ShowActionAudioInfo
ShowActionAudioInfo = {}

---@return ShowActionAudioInfo
function ShowActionAudioInfo.New() end
