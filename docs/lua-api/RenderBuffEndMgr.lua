---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RenderBuffEndMgr
---@field Instance RenderBuffEndMgr static, read-only
RenderBuffEndMgr = {}

---@param arg1 CharacterInfo
---@param arg2 integer
function RenderBuffEndMgr:AddAction(arg1, arg2) end

---@param arg1 NBU3dEffect
function RenderBuffEndMgr:OnEffectDone(arg1) end

function RenderBuffEndMgr:Reset() end

---@param arg1 boolean
function RenderBuffEndMgr:SetState(arg1) end

function RenderBuffEndMgr:Tick() end
