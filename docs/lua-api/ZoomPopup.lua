---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ZoomPopup: TweenOper
---@field center Vector3
---@field scale number
---@overload fun(arg1?: DisplayObject, arg2: Vector3, arg3: number, arg4: number): ZoomPopup
ZoomPopup = {}

---@param arg1? DisplayObject
---@param arg2 Vector3
---@param arg3 number
---@param arg4 number
---@return ZoomPopup
function ZoomPopup.New(arg1, arg2, arg3, arg4) end
