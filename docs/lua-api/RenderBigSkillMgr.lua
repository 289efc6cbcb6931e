---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RenderBigSkillMgr
---@field Instance RenderBigSkillMgr static, read-only
RenderBigSkillMgr = {}

---@param arg1 CharacterInfo
function RenderBigSkillMgr:AddAction(arg1) end

---@param arg1 CharacterInfo
---@return RenderBigSkillMgr.RenderSkillInfo
function RenderBigSkillMgr:GetAction(arg1) end

---@param arg1 NBU3dEffect
function RenderBigSkillMgr:OnEffectDone(arg1) end

---@param arg1 CharacterInfo
function RenderBigSkillMgr:RemoveAction(arg1) end

function RenderBigSkillMgr:Reset() end

function RenderBigSkillMgr:ResetLayer() end

---@param arg1 boolean
function RenderBigSkillMgr:SetState(arg1) end
