---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class TweenOper: Oper
---@field target Object?
---@field tween Tween
---@overload fun(arg1?: Tween): TweenOper
TweenOper = {}

---@param arg1? Tween
---@return TweenOper
function TweenOper.New(arg1) end
