---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Tweens
Tweens = {}

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4? fun(arg1: number)
---@return Tween
---@overload fun(arg1: Vector3, arg2: Vector3, arg3: number, arg4?: fun(arg1: Vector3)): Tween
---@overload fun(arg1: Vector2, arg2: Vector2, arg3: number, arg4?: fun(arg1: Vector2)): Tween
---@overload fun(arg1: Color, arg2: Color, arg3: number, arg4?: fun(arg1: Color)): Tween
function Tweens.FromTo(arg1, arg2, arg3, arg4) end

---@param arg1 Transform
---@param arg2 Vector3
---@param arg3 number
---@param arg4 integer
---@param arg5 number
---@param arg6? Space
---@param arg7? boolean
---@return Sequence
function Tweens.Jump(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 Object
---@param arg2? boolean
---@return integer
function Tweens.KillTweensOf(arg1, arg2) end

---@param arg1 Transform
---@param arg2 Vector3
---@param arg3 number
---@param arg4? Space
---@param arg5? boolean
---@return Tween
function Tweens.Move(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Transform
---@param arg2 Vector3
---@param arg3 number
---@param arg4? RotateMode
---@param arg5? Space
---@return Tween
function Tweens.Rotate(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Transform
---@param arg2 Vector3
---@param arg3 number
---@return Tween
function Tweens.Scale(arg1, arg2, arg3) end

---@param arg1 Transform
---@param arg2 number
---@param arg3 Vector3
---@param arg4? integer
---@param arg5? number
---@param arg6? boolean
---@return Tween
function Tweens.Shake(arg1, arg2, arg3, arg4, arg5, arg6) end
