---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RenderBulletMgr
---@field CacheCount integer|string static, read-only
---@field FadeTotalTime integer static, read-only
---@field Instance RenderBulletMgr static, read-only
RenderBulletMgr = {}

---@return integer
function RenderBulletMgr:ActionCount() end

---@param arg1 BulletInfo
function RenderBulletMgr:AddAction(arg1) end

---@param arg1 NBU3dEffect
function RenderBulletMgr:OnEffectDone(arg1) end

---@param arg1 BulletInfo
function RenderBulletMgr:RemoveAction(arg1) end

function RenderBulletMgr:Reset() end

---@param arg1 boolean
---@param arg2 boolean
function RenderBulletMgr:SetState(arg1, arg2) end

---@param arg1 Fix64
function RenderBulletMgr:Tick(arg1) end
