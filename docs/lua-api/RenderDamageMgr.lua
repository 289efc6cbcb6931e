---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RenderDamageMgr
---@field Instance RenderDamageMgr static, read-only
RenderDamageMgr = {}

RenderDamageMgr.CacheCount = 5

---@param arg1 CharacterInfo
---@param arg2 integer
function RenderDamageMgr:AddAction(arg1, arg2) end

---@param arg1 CharacterInfo
function RenderDamageMgr:RemoveAction(arg1) end

function RenderDamageMgr:Reset() end

---@param arg1 boolean
---@param arg2 boolean
function RenderDamageMgr:SetState(arg1, arg2) end

function RenderDamageMgr:Tick() end
