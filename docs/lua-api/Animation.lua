---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Animation: Component
Animation = {}

---@param arg1 AnimationClip
---@param arg2 string
function Animation:AddClip(arg1, arg2) end

---@param arg1 string
---@param arg2? number
---@return boolean
function Animation:CrossFade(arg1, arg2) end

---@param arg1 string
---@param arg2? number
---@return AnimationState?
function Animation:CrossFadeQueued(arg1, arg2) end

---@param arg1 string
---@return AnimationState?
function Animation:FindState(arg1) end

---@param arg1 string
---@return AnimationClip
function Animation:GetClip(arg1) end

---@return boolean
---@overload fun(self: Animation, arg1: string): boolean
function Animation:IsPlaying() end

---@return boolean
---@overload fun(self: Animation, arg1: string): boolean
function Animation:Play() end

function Animation:Rewind() end

function Animation:Stop() end
