---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SingleEffectObjData: SingleUI3dObjectData
---@overload fun(arg1: integer, arg2: EUIAnchor, arg3: boolean, arg4: Vector3, arg5: Vector3, arg6: Vector3): SingleEffectObjData
SingleEffectObjData = {}

---@param arg1 integer
---@param arg2 EUIAnchor
---@param arg3 boolean
---@param arg4 Vector3
---@param arg5 Vector3
---@param arg6 Vector3
---@return SingleEffectObjData
function SingleEffectObjData.New(arg1, arg2, arg3, arg4, arg5, arg6) end
