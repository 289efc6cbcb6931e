---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBUIAvatarContainer: Component
---@field TAvatar NBAvatar read-only
---@field clickListenerObj BehaviourListener read-only
---@field idResource integer read-only
---@field m_oneAniType EAnimName static
NBUIAvatarContainer = {}

---@param arg1 Color
function NBUIAvatarContainer:ChangeColor(arg1) end

---@param arg1? CharacterController
---@return number
function NBUIAvatarContainer:GetTargetScale(arg1) end

---@param arg1 NBResourceManager
function NBUIAvatarContainer:Init(arg1) end

---@param arg1 integer
---@param arg2 Vector3
---@param arg3? any
function NBUIAvatarContainer:NBOnMouseDown(arg1, arg2, arg3) end

---@param arg1 integer
function NBUIAvatarContainer:NBOnMouseUp(arg1) end

function NBUIAvatarContainer:OnDestory() end

---@param arg1 NBAvatar
function NBUIAvatarContainer:OnLoadFinish(arg1) end

---@param arg1 AnimationClip
function NBUIAvatarContainer:PlayAction(arg1) end

---@param arg1 EAnimName
---@param arg2? number
---@param arg3? boolean
---@param arg4? number
---@param arg5? boolean
function NBUIAvatarContainer:PlayAnimation(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 EAnimName
---@param arg2? number
function NBUIAvatarContainer:PushAnimation(arg1, arg2) end

function NBUIAvatarContainer:RemoveModel() end

---@param arg1? NBCharaLightEffect
---@param arg2 boolean
function NBUIAvatarContainer:SetCharlightEffect(arg1, arg2) end

---@param arg1 integer
function NBUIAvatarContainer:SetDeep(arg1) end

---@param arg1 boolean
function NBUIAvatarContainer:SetIBehaviourListener(arg1) end

---@param arg1 boolean
function NBUIAvatarContainer:SetRenderQueue(arg1) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@param arg4 integer
---@param arg5 integer
---@param arg6 integer
---@param arg7 integer
---@param arg8? BehaviourListener
---@param arg9? fun(arg1: NBAvatar)
---@overload fun(self: NBUIAvatarContainer, arg1: NBSkinInfo, arg2: integer, arg3: integer, arg4: integer, arg5: integer, arg6: integer, arg7?: BehaviourListener, arg8?: fun(arg1: NBAvatar))
function NBUIAvatarContainer:UpdateAvatar(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@param arg4 integer
---@param arg5 integer
---@param arg6 integer
---@param arg7 integer
---@param arg8? BehaviourListener
---@param arg9? fun(arg1: NBAvatar)
function NBUIAvatarContainer:UpdateAvatarByEudID(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9) end
