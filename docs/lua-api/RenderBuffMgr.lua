---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RenderBuffMgr
---@field FadeTotalTime integer static, read-only
---@field Instance RenderBuffMgr static, read-only
RenderBuffMgr = {}

---@param arg1 CharacterInfo
---@return boolean
function RenderBuffMgr:IsAlpha(arg1) end

---@param arg1 NBU3dEffect
function RenderBuffMgr:OnEffectDone(arg1) end

---@param arg1 CharacterInfo
function RenderBuffMgr:RemoveAction(arg1) end

function RenderBuffMgr:Reset() end

---@param arg1 boolean
---@param arg2 boolean
function RenderBuffMgr:SetState(arg1, arg2) end

function RenderBuffMgr:Tick() end
