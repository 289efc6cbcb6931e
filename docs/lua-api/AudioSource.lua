---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class AudioSource: Component
---@field IsPlaying boolean read-only
AudioSource = {}

function AudioSource:Pause() end

function AudioSource:Play() end

function AudioSource:Stop() end
