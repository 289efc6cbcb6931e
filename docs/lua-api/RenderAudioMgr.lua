---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RenderAudioMgr
---@field Instance RenderAudioMgr static, read-only
RenderAudioMgr = {}

---@param arg1 CharacterInfo
---@param arg2 ShowActionAudioInfo
function RenderAudioMgr:AddAction(arg1, arg2) end

---@param arg1 NBU3dAudio
function RenderAudioMgr:OnAudioDone(arg1) end

---@param arg1 CharacterInfo
---@param arg2 ShowActionAudioInfo
function RenderAudioMgr:RemoveAction(arg1, arg2) end

function RenderAudioMgr:Reset() end

---@param arg1 boolean
---@param arg2 boolean
function RenderAudioMgr:SetState(arg1, arg2) end

function RenderAudioMgr:Tick() end
