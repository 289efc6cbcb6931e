---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class AudioManager: IAudioManager
---@field IsGeneralClickPlay boolean static
---@field instance AudioManager static, read-only
AudioManager = {}

function AudioManager:Breathe() end

function AudioManager:Destroy() end

---@param arg1 integer
---@return AudioNode
function AudioManager:GetAudio(arg1) end

---@param arg1 boolean
---@param arg2 number
---@param arg3 boolean
---@param arg4 number
function AudioManager:Init(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@return boolean
function AudioManager:IsAudioSourcePlayingE(arg1) end

---@param arg1 integer
function AudioManager:PauseAudio(arg1) end

---@param arg1 integer
---@param arg2 number
function AudioManager:PlayAdjustAudio(arg1, arg2) end

---@param arg1 integer
---@param arg2 boolean
---@param arg3 boolean
---@param arg4 boolean
---@param arg5 boolean
function AudioManager:PlayMusicSound(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 integer
---@param arg2? boolean
function AudioManager:PlayUIAudio(arg1, arg2) end

---@param arg1 integer
---@param arg2? boolean
---@param arg3? boolean
function AudioManager:PreLoadAudio(arg1, arg2, arg3) end

function AudioManager:ResumeAudio() end

---@param arg1 number
---@param arg2 boolean
function AudioManager:SetVolume(arg1, arg2) end

function AudioManager:SleepAudio() end

function AudioManager:StopBgAudio() end

---@param arg1 integer
function AudioManager:StopUIAudio(arg1) end

---@param arg1 integer
function AudioManager:UnLoadAudio(arg1) end
