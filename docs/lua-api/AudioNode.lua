---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class AudioNode
---@field m_adjustTime number
---@field m_audioID integer read-only
---@field m_audioSource AudioSource? read-only
---@field m_audioState AudioState read-only
---@field m_isBgMusic boolean read-only
---@field m_isLoadCompleted boolean read-only
---@field m_isLoop boolean read-only
---@field m_xAudio NBU3dAudio read-only
AudioNode = {}
