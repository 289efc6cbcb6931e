---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RenderAudioInfo
---@field Audio NBU3dAudio read-only
---@field AudioSource AudioSource? read-only
---@field BattleAudioType BattleAudioType read-only
---@field Character CharacterInfo? read-only
---@field Init boolean
---@field Sleep boolean
RenderAudioInfo = {}
