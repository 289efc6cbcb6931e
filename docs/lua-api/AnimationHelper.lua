---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class AnimationHelper
AnimationHelper = {}

---@param arg1? Animation
---@param arg2 string
function AnimationHelper.PlayAnimationClip(arg1, arg2) end

---@param arg1 integer
---@param arg2? Transform
---@param arg3? Vector3
---@param arg4? Vector3
---@return Routine|function
---@overload fun(arg1: AnimationClip, arg2?: Transform, arg3: Vector3, arg4: Vector3): Routine|function
function AnimationHelper.PlayClip(arg1, arg2, arg3, arg4) end
