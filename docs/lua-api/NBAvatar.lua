---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBAvatar
---@field AvatarParts NBAvatarPart[] read-only
---@field Layer integer
---@field Scale Vector3
---@field Visible boolean
---@field XRayType EXRayMatType
---@field parent Transform?
---@overload fun(arg1?: Transform, arg2?: NBResourceManager): NBAvatar
NBAvatar = {}

---@param arg1 NBAvatarPartData
---@return NBAvatarPart
function NBAvatar:AddAvatarPart(arg1) end

---@param arg1? fun(arg1: NBAvatar)
---@param arg2 NBAvatarPartData[]
function NBAvatar:AddAvatarParts(arg1, arg2) end

---@param arg1 EBehaviourType
---@param arg2 BehaviourListener
function NBAvatar:AddBehaviourListener(arg1, arg2) end

---@param arg1 EBehaviourType
---@param arg2 BehaviourListener
function NBAvatar:AddBehaviourListenerByAllPart(arg1, arg2) end

---@param arg1 EBehaviourType
---@param arg2 BehaviourListener
---@param arg3 integer
function NBAvatar:AddBehaviourListenerByPart(arg1, arg2, arg3) end

---@param arg1 ESkeleton
---@param arg2? Entity
---@param arg3? Vector3
---@param arg4? Vector3
function NBAvatar:AttachGo(arg1, arg2, arg3, arg4) end

function NBAvatar:Destory() end

---@param arg1 NBAvatarPartData
---@return NBAvatarPart
function NBAvatar:GetAvatarPart(arg1) end

---@param arg1 EAnimName
---@return number
function NBAvatar:GetBodyAnimLength(arg1) end

---@param arg1 ESkeleton
---@return Transform?
function NBAvatar:GetCameraSkeleton(arg1) end

---@param arg1 integer
---@return NBAvatarPart
function NBAvatar:GetPartByType(arg1) end

---@param arg1 ESkeleton
---@return Transform?
function NBAvatar:GetSkeleton(arg1) end

---@return boolean
function NBAvatar:IsDone() end

---@param arg1? Transform
---@param arg2? NBResourceManager
---@return NBAvatar
function NBAvatar.New(arg1, arg2) end

---@param arg1 AnimationClip
function NBAvatar:PlayAction(arg1) end

---@param arg1 EAnimName
---@param arg2? number
---@param arg3? boolean
---@param arg4? number
---@param arg5? boolean
function NBAvatar:PlayAnimation(arg1, arg2, arg3, arg4, arg5) end

function NBAvatar:RefreshPartLayerPoint() end

function NBAvatar:RemoveAllAvatarPart() end

---@param arg1 integer
function NBAvatar:RemoveAvatarPartByType(arg1) end

function NBAvatar:RestarAnimation() end

---@param arg1 number
function NBAvatar:SetAnimationSpeed(arg1) end

---@param arg1 boolean
function NBAvatar:SetPetrified(arg1) end

---@param arg1 Vector3
function NBAvatar:SetPosition(arg1) end

function NBAvatar:StopAnimation() end
