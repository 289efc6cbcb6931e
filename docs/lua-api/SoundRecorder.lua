---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SoundRecorder
---@field instance SoundRecorder static, read-only
---@field m_curFileName string
---@field onStopRecord fun(arg1: string)
SoundRecorder = {}

function SoundRecorder:CancelRecord() end

---@return number
function SoundRecorder:GetMaxAmplitude() end

---@param arg1 string
function SoundRecorder:PlaySound(arg1) end

---@param arg1 string
---@param arg2 integer
function SoundRecorder:StartRecord(arg1, arg2) end

---@param arg1? fun(arg1: string)
function SoundRecorder:StopRecord(arg1) end

function SoundRecorder:StopSound() end

function SoundRecorder:init() end

---@param arg1 string
function SoundRecorder:onSoundRecorderFinish(arg1) end
