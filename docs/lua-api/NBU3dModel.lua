---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBU3dModel: NBU3dDynObject
---@field BoxCtrlEnable boolean
---@field CharCtrlEnable boolean
---@field CurAnimName EAnimName
---@field CurAnimSpeed number
---@field EmpytModel integer static
---@field ModelDirection Vector3
---@field MountModelType EMountModelType read-only
---@field Radius number read-only
---@field RealModel Entity? read-only
---@field ResourceName string read-only
---@field SendLoadDone fun(arg1: NBU3dModel)
---@field VisibleModel boolean
---@field XRayType EXRayMatType
---@field isLoaded boolean read-only
---@overload fun(arg1: string, arg2: integer, arg3?: (table<string, integer>), arg4?: NBResourceManager): NBU3dModel
---@overload fun(arg1: string, arg2: integer, arg3?: fun(arg1: NBU3dModel), arg4?: (table<string, integer>)): NBU3dModel
---@overload fun(arg1: string, arg2: integer, arg3?: Transform, arg4?: fun(arg1: NBU3dModel), arg5?: (table<string, integer>), arg6: boolean): NBU3dModel
---@overload fun(arg1: string, arg2: integer, arg3: EMountModelType, arg4?: fun(arg1: NBU3dModel), arg5?: (table<string, integer>), arg6: boolean): NBU3dModel
NBU3dModel = {}

---@param arg1 EAnimName
---@param arg2 AnimationClip
function NBU3dModel:AddAnimationClip(arg1, arg2) end

---@param arg1 EAnimName
---@return number
function NBU3dModel:AnimLength(arg1) end

---@param arg1 AnimationClip
function NBU3dModel:AttachAnimation(arg1) end

---@param arg1 ESkeleton
---@param arg2? Entity
---@param arg3? Vector3
---@param arg4? Vector3
---@overload fun(self: NBU3dModel, arg1?: Entity, arg2?: Vector3, arg3?: Vector3)
function NBU3dModel:AttachGameObject(arg1, arg2, arg3, arg4) end

---@param arg1 ESkeleton
---@param arg2? NBU3dModel
---@param arg3 ESkeleton
function NBU3dModel:AttachRideModel(arg1, arg2, arg3) end

---@param arg1 ESkeleton
---@param arg2? NBU3dModel
---@param arg3 ESkeleton
function NBU3dModel:AttachU3dModel(arg1, arg2, arg3) end

function NBU3dModel:CloseShader() end

---@return Entity?
function NBU3dModel:DetachObject() end

---@param arg1 number
function NBU3dModel:FadeOut(arg1) end

---@param arg1 EAnimName
---@return number
function NBU3dModel:GetAnimLength(arg1) end

---@return integer
function NBU3dModel:GetObjectType() end

---@param arg1 ESkeleton
---@return Transform?
function NBU3dModel:GetSkeleton(arg1) end

---@param arg1 Asset
---@overload fun(self: NBU3dModel, arg1: Entity)
function NBU3dModel:LoadCompleted(arg1) end

---@param arg1 string
---@param arg2 integer
---@param arg3? (table<string, integer>)
---@param arg4? NBResourceManager
---@return NBU3dModel
---@overload fun(arg1: string, arg2: integer, arg3?: fun(arg1: NBU3dModel), arg4?: (table<string, integer>)): NBU3dModel
---@overload fun(arg1: string, arg2: integer, arg3?: Transform, arg4?: fun(arg1: NBU3dModel), arg5?: (table<string, integer>), arg6: boolean): NBU3dModel
---@overload fun(arg1: string, arg2: integer, arg3: EMountModelType, arg4?: fun(arg1: NBU3dModel), arg5?: (table<string, integer>), arg6: boolean): NBU3dModel
function NBU3dModel.New(arg1, arg2, arg3, arg4) end

function NBU3dModel:OriginalShader() end

---@param arg1 EAnimName
---@param arg2? number
---@param arg3? boolean
---@param arg4? number
---@param arg5? boolean
function NBU3dModel:PlayAnimation(arg1, arg2, arg3, arg4, arg5) end

function NBU3dModel:ResetSkeletonPoint() end

function NBU3dModel:RestarAnimation() end

---@param arg1 number
function NBU3dModel:SetAnimSpeed(arg1) end

---@param arg1 EAnimName
---@param arg2 number
function NBU3dModel:SetAnimationFream(arg1, arg2) end

---@param arg1 boolean
function NBU3dModel:SetBehaviousBoxCtrl(arg1) end

---@param arg1 Color
function NBU3dModel:SetColor(arg1) end

---@param arg1 boolean
function NBU3dModel:SetIBehaviourListener(arg1) end

---@param arg1 integer
function NBU3dModel:SetLayer(arg1) end

---@param arg1? Material
function NBU3dModel:SetMaterial(arg1) end

---@param arg1 boolean
function NBU3dModel:SetPetrified(arg1) end

---@param arg1 string[]
function NBU3dModel:SetShaderWithKeywords(arg1) end

function NBU3dModel:StopAnimation() end

---@param arg1? NBU3dModel
---@param arg2 ESkeleton
---@param arg3 ESkeleton
function NBU3dModel:SyncChildObject(arg1, arg2, arg3) end

---@param arg1? NBU3dModel
---@param arg2 ESkeleton
function NBU3dModel:SyncSkeleton(arg1, arg2) end

---@param arg1 EAnimName
---@param arg2? fun(arg1: boolean)
---@return Routine|function
function NBU3dModel:WaitAnimPlay(arg1, arg2) end
