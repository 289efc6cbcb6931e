---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SingleModelObjData: SingleUI3dObjectData
---@field isAnimPush boolean
---@field mountBaseNum number
---@field mountEffectId integer
---@field mountId integer
---@field startAnim EAnimName
---@overload fun(arg1: integer, arg2: EUIAnchor, arg3: boolean, arg4: Vector3, arg5: Vector3, arg6: Vector3): SingleModelObjData
SingleModelObjData = {}

---@param arg1 integer
---@param arg2 EUIAnchor
---@param arg3 boolean
---@param arg4 Vector3
---@param arg5 Vector3
---@param arg6 Vector3
---@return SingleModelObjData
function SingleModelObjData.New(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 EAnimName
function SingleModelObjData:SetStartAnim(arg1) end
