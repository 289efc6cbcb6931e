---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RenderAudioDelayInfo
---@field Character CharacterInfo? read-only
---@field Delay integer
---@field ShowAction ShowActionAudioInfo read-only
RenderAudioDelayInfo = {}
