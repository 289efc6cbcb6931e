---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBAnimationManager
---@field instance NBAnimationManager static, read-only
NBAnimationManager = {}

---@param arg1? Entity
---@param arg2 AnimationClip
---@param arg3 integer
---@param arg4 integer
---@param arg5 boolean
---@param arg6 integer
---@param arg7 LoopType
---@return Tween
function NBAnimationManager.AttachToAnimation(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1? Animation
---@param arg2 EAnimName
---@param arg3 EAnimName
---@param arg4? number
---@param arg5? boolean
---@param arg6? number
---@return boolean
function NBAnimationManager:PlayAnimation(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1? Animation
function NBAnimationManager:RestarAnimation(arg1) end

---@param arg1? Animation
---@param arg2 EAnimName
---@param arg3 number
---@return boolean
function NBAnimationManager:SetAnimationFream(arg1, arg2, arg3) end

---@param arg1? Animation
function NBAnimationManager:StopAnimation(arg1) end
