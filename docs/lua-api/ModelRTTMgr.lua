---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ModelRTTMgr
---@field mRTTList SingleModelRTT[] read-only
---@field m_SingleModelRtt SingleModelRTT read-only
---@field mgr ModelRTTMgr static, read-only
ModelRTTMgr = {}

---@param arg1 integer
---@param arg2 integer
---@param arg3? RawImage
---@param arg4 boolean
---@param arg5 EAnimName
---@param arg6 boolean
---@param arg7 integer
---@param arg8 number
---@param arg9 Vector3
---@param arg10 Vector3
---@param arg11 Vector3
---@param arg12 number
---@return SingleModelRTT
function ModelRTTMgr:AddHorseModelRTT(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12) end

---@param arg1 integer
---@param arg2? RawImage
---@param arg3 boolean
---@param arg4 EAnimName
---@param arg5 integer
---@param arg6 number
---@param arg7 Vector3
---@param arg8 Vector3
---@param arg9 Vector3
---@return SingleModelRTT
function ModelRTTMgr:AddModelNoRTT(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9) end

---@param arg1 integer
---@param arg2? RawImage
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@return SingleModelRTT
---@overload fun(self: ModelRTTMgr, arg1: integer, arg2?: RawImage, arg3: boolean, arg4: EAnimName, arg5: integer, arg6: number, arg7: Vector3, arg8: Vector3, arg9: Vector3): SingleModelRTT
function ModelRTTMgr:AddModelRTT(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 integer
---@param arg2? RawImage
---@param arg3 boolean
---@param arg4 EAnimName
---@param arg5 boolean
---@param arg6 integer
---@param arg7 number
---@param arg8 Vector3
---@param arg9 Vector3
---@param arg10 Vector3
---@return SingleModelRTT
function ModelRTTMgr:AddModelRTTNew(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10) end

---@param arg1 integer
---@param arg2? RawImage
---@param arg3 boolean
---@param arg4 EAnimName
---@param arg5 boolean
---@param arg6 integer
---@param arg7 number
---@param arg8 Vector3
---@param arg9 Vector3
---@param arg10 Vector3
---@param arg11 number
---@return SingleModelRTT
function ModelRTTMgr:AddModelRTTNewByBase(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11) end

---@param arg1 integer
---@param arg2 integer
---@param arg3? RawImage
---@param arg4 boolean
---@param arg5 EAnimName
---@param arg6 boolean
---@param arg7 integer
---@param arg8 number
---@param arg9 Vector3
---@param arg10 Vector3
---@param arg11 Vector3
---@param arg12 number
---@return SingleModelRTT
function ModelRTTMgr:AddModelRTTNewByEffect(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10, arg11, arg12) end

---@param arg1 integer
---@param arg2? RawImage
---@return SingleModelRTT
function ModelRTTMgr:AddNpcRTT(arg1, arg2) end

---@param arg1 NBU3dModel
---@param arg2? RawImage
---@param arg3 boolean
---@param arg4 number
---@param arg5 Vector3
---@param arg6 Vector3
---@param arg7 Vector3
---@return SingleModelRTT
function ModelRTTMgr:AddObjectRTT(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 integer
---@param arg2? RawImage
---@return SingleModelRTT
function ModelRTTMgr:AddSingleModel(arg1, arg2) end

---@param arg1 integer
---@param arg2? RawImage
---@return SingleModelRTT
function ModelRTTMgr:AddSingleModelWhole(arg1, arg2) end

---@param arg1? Transform
---@return Component?
---@overload fun(self: ModelRTTMgr, arg1?: Transform, arg2: Vector3, arg3: Vector3, arg4: Color, arg5: number, arg6: number, arg7: number): Component?
function ModelRTTMgr:AddSpotLight(arg1) end
