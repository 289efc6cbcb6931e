---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RenderSkillMgr
---@field Instance RenderSkillMgr static, read-only
RenderSkillMgr = {}

RenderSkillMgr.CacheCount = 3
RenderSkillMgr.FadeTotalTime = 500

---@param arg1 CharacterInfo
---@param arg2 integer
function RenderSkillMgr:AddAction(arg1, arg2) end

---@param arg1 CharacterInfo
---@return RenderSkillMgr.RenderSkillInfo
function RenderSkillMgr:GetAction(arg1) end

---@param arg1 UserInfo
function RenderSkillMgr:ReSetSpeed(arg1) end

---@param arg1 CharacterInfo
function RenderSkillMgr:RemoveAction(arg1) end

function RenderSkillMgr:Reset() end

---@param arg1 UserInfo
---@param arg2 boolean
function RenderSkillMgr:SetLayer(arg1, arg2) end

---@param arg1 boolean
function RenderSkillMgr:SetState(arg1) end

function RenderSkillMgr:Tick() end
