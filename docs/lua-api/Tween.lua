---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Tween: Wait
---@field Duration number read-only
---@field IsAlive boolean read-only
---@field IsComplete boolean read-only
---@field IsPlaying boolean read-only
Tween = {}

Tween.Endless = -1

---@param arg1? boolean
function Tween:Kill(arg1) end

---@param arg1? fun()
---@return Tween
function Tween:OnComplete(arg1) end

---@param arg1? fun()
---@return Tween
function Tween:OnKill(arg1) end

---@param arg1? fun()
---@return Tween
function Tween:OnStep(arg1) end

---@param arg1? fun()
---@return Tween
function Tween:OnUpdate(arg1) end

function Tween:Pause() end

function Tween:Play() end

---@param arg1? boolean
function Tween:Restart(arg1) end

---@param arg1 number
---@return Tween
function Tween:SetDelay(arg1) end

---@param arg1 Ease
---@return Tween
function Tween:SetEase(arg1) end

---@param arg1 integer
---@param arg2? LoopType
---@return Tween
function Tween:SetLoops(arg1, arg2) end

---@param arg1? Object
---@return Tween
function Tween:SetTarget(arg1) end

---@param arg1 boolean
---@return Tween
function Tween:SetUnscaled(arg1) end
