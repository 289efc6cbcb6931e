---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SingleModelRTT
---@field CameraSize number
---@field Count integer|string static
---@field ObjectModel NBU3dModel read-only
---@field RTTGo Entity? read-only
---@field TexturePos Vector3
---@field bIsWhole boolean
---@field bUseRTT boolean
---@field mNPCID integer
---@field rt RenderTexture read-only
---@overload fun(arg1: integer, arg2: boolean): SingleModelRTT
SingleModelRTT = {}

function SingleModelRTT:DestoryModelRtt() end

function SingleModelRTT:DestoryNotModel() end

---@return NBU3dModel
function SingleModelRTT:GetObjectModel() end

---@return Vector3
function SingleModelRTT:ModelGetDir() end

---@param arg1 EAnimName
function SingleModelRTT:ModelPlayAnimation(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
function SingleModelRTT:ModelResetDir(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 boolean
---@return SingleModelRTT
function SingleModelRTT.New(arg1, arg2) end

---@param arg1 integer
function SingleModelRTT:RefreshDynObject(arg1) end

function SingleModelRTT:RotLeft() end

function SingleModelRTT:RotRight() end

---@param arg1 boolean
function SingleModelRTT:SetCameraEnabled(arg1) end

---@param arg1 number
function SingleModelRTT:SetCameraSize(arg1) end

---@param arg1 boolean
function SingleModelRTT:SetRTTEnabled(arg1) end

---@param arg1 integer
---@param arg2? RawImage
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@overload fun(self: SingleModelRTT, arg1: integer, arg2?: RawImage, arg3: boolean, arg4: EAnimName, arg5: boolean, arg6: integer, arg7: NBU3dModel, arg8: number, arg9: Vector3, arg10: Vector3, arg11: Vector3, arg12: number)
function SingleModelRTT:ShowModel(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 NBU3dModel
---@param arg2? RawImage
---@param arg3 boolean
---@param arg4 number
---@param arg5 Vector3
---@param arg6 Vector3
---@param arg7 Vector3
function SingleModelRTT:ShowObjModel(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 integer
---@param arg2? RawImage
---@param arg3 number
---@param arg4 number
---@param arg5 number
function SingleModelRTT:ShowSingleModel(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 integer
---@param arg2? RawImage
---@param arg3 number
---@param arg4 number
---@param arg5 number
function SingleModelRTT:ShowSingleModelWhole(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 integer
---@param arg2? RawImage
---@param arg3 number
---@param arg4 number
---@param arg5 number
function SingleModelRTT:ShowSingleNPCModel(arg1, arg2, arg3, arg4, arg5) end
