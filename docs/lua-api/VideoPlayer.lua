---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class VideoPlayer: Component
---@field IsPlaying boolean read-only
---@field Length number read-only
---@field Position number
---@field onEnd fun()
VideoPlayer = {}

function VideoPlayer:Pause() end

function VideoPlayer:Play() end

function VideoPlayer:Stop() end
