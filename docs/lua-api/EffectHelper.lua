---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class EffectHelper
EffectHelper = {}

---@param arg1 integer
---@param arg2? SceneCharacter
---@param arg3 integer
---@param arg4 integer
---@return NBU3dEffect
function EffectHelper.CreateEffect(arg1, arg2, arg3, arg4) end

---@param arg1? NBU3dEffect
---@param arg2? Transform
---@param arg3? Transform
---@param arg4 number
---@param arg5 number
---@overload fun(arg1?: NBU3dEffect, arg2: Vector3, arg3: Vector3, arg4: number, arg5: number)
function EffectHelper.FlyFromTo(arg1, arg2, arg3, arg4, arg5) end
