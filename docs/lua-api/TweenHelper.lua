---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class TweenHelper
TweenHelper = {}

---@param arg1 Transform
---@param arg2 Vector3
---@param arg3 number
---@param arg4 integer
---@param arg5 number
---@param arg6 boolean
---@return Tween
function TweenHelper.DOJump(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 Tween
---@param arg2 boolean
---@overload fun(arg1: Transform, arg2: boolean): integer
function TweenHelper.DOKill(arg1, arg2) end

---@param arg1 Transform
---@param arg2 Vector3
---@param arg3 number
---@param arg4 integer
---@param arg5 number
---@param arg6 boolean
---@return Tween
function TweenHelper.DOLocalJump(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 Transform
---@param arg2 Vector3
---@param arg3 number
---@param arg4 boolean
---@return Tween
function TweenHelper.DOMove(arg1, arg2, arg3, arg4) end

---@param arg1 Transform
---@param arg2 Vector3
---@param arg3 number
---@param arg4 boolean
---@param arg5 boolean
---@return Tween
function TweenHelper.DOMoveSnap(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Slider
---@param arg2? Text
---@param arg3 integer
---@param arg4 integer
---@param arg5 number
---@return Tween
function TweenHelper.DOProgress(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Transform
---@param arg2 Vector3
---@param arg3 number
---@param arg4 RotateMode
---@param arg5 boolean
---@return Tween
function TweenHelper.DORotate(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Transform
---@param arg2 number
---@param arg3 number
---@return Tween
function TweenHelper.DOScale(arg1, arg2, arg3) end

---@param arg1 Tween
function TweenHelper.Pause(arg1) end

---@param arg1 Tween
function TweenHelper.Play(arg1) end

---@param arg1 Tween
---@param arg2 boolean
function TweenHelper.Restart(arg1, arg2) end

---@param arg1 Tween
---@param arg2 number
---@return Tween
function TweenHelper.SetDelay(arg1, arg2) end

---@param arg1 Tween
---@param arg2 Ease
function TweenHelper.SetEase(arg1, arg2) end

---@param arg1 Tween
---@param arg2 integer
---@param arg3 LoopType
function TweenHelper.SetLoops(arg1, arg2, arg3) end

---@param arg1 Tween
---@param arg2 boolean
function TweenHelper.SetUpdate(arg1, arg2) end

---@param arg1 Transform
---@param arg2 number
---@param arg3 number
---@param arg4 integer
---@param arg5 number
---@param arg6 boolean
---@return Tween
---@overload fun(arg1: Transform, arg2: number, arg3: Vector3, arg4: integer, arg5: number, arg6: boolean): Tween
function TweenHelper.ShakePos(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1? fun(arg1: number)
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return Tween
function TweenHelper.To(arg1, arg2, arg3, arg4) end

---@param arg1 Graphic
---@param arg2 Color
---@param arg3 number
---@return Tween
---@overload fun(arg1: Color, arg2: Color, arg3: number): Tween
---@overload fun(arg1?: fun(arg1: Color), arg2: Color, arg3: Color, arg4: number): Tween
function TweenHelper.ToColor(arg1, arg2, arg3) end

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 number
---@return Tween
function TweenHelper.ToPosition(arg1, arg2, arg3) end

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 number
---@return Tween
function TweenHelper.ToScale(arg1, arg2, arg3) end

---@param arg1? Tween
---@param arg2? fun()
---@return Tween
function TweenHelper.TweenerOnComplete(arg1, arg2) end

---@param arg1? Tween
---@param arg2? fun()
---@return Tween
function TweenHelper.TweenerOnStepComplete(arg1, arg2) end

---@param arg1 Tween
---@return Wait
function TweenHelper.WaitForCompletion(arg1) end
