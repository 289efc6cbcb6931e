---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class IAudioManager
IAudioManager = {}

---@param arg1 integer
---@return boolean
function IAudioManager:IsAudioPlayingE(arg1) end

---@param arg1 integer
---@param arg2? boolean
---@param arg3? boolean
---@param arg4? boolean
function IAudioManager:PlayAudio(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@param arg2? boolean
---@param arg3? boolean
---@param arg4? boolean
function IAudioManager:PlayAudioE(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@param arg2? boolean
function IAudioManager:StopAudio(arg1, arg2) end

---@param arg1 integer
---@param arg2? boolean
function IAudioManager:StopAudioE(arg1, arg2) end
