---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CameraHelper
CameraHelper = {}

---@param arg1 integer
---@param arg2 Transform
---@param arg3 boolean
---@param arg4 boolean
---@param arg5 number
---@return Routine|function
---@overload fun(arg1: integer): Routine|function
function CameraHelper.PlayCameraAni(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 Camera
---@param arg2 Color
function CameraHelper.SetCameraColor(arg1, arg2) end

---@param arg1 Camera
---@param arg2 number
function CameraHelper.TweenColorOut(arg1, arg2) end

---@param arg1 Camera
---@param arg2 Color
---@param arg3 number
function CameraHelper.TweenColorTo(arg1, arg2, arg3) end
