---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Animator: Component
---@field CurrentState AnimationState? read-only
Animator = {}

---@param arg1 string
---@return integer
function Animator:GetInteger(arg1) end

---@param arg1 string
---@param arg2 integer
function Animator:SetInteger(arg1, arg2) end

---@param arg1 string
function Animator:SetTrigger(arg1) end
