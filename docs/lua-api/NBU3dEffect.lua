---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBU3dEffect: NBU3dDynObject
---@field BDone boolean read-only
---@field BPlayOver boolean read-only
---@field EffectGo Entity? read-only
---@field OnEffectPlayOver fun()
---@field RenderDeep integer read-only
---@field Trails TrailRenderer[]
---@overload fun(arg1: integer): NBU3dEffect
---@overload fun(arg1: integer, arg2: Vector3): NBU3dEffect
---@overload fun(arg1: integer, arg2?: fun(arg1: NBU3dEffect)): NBU3dEffect
---@overload fun(arg1: integer, arg2?: fun(arg1: NBU3dEffect), arg3: Vector3): NBU3dEffect
---@overload fun(arg1: integer, arg2?: fun(arg1: NBU3dEffect), arg3: boolean): NBU3dEffect
NBU3dEffect = {}

---@param arg1? fun(arg1: NBU3dEffect)
function NBU3dEffect:AddLoadHandle(arg1) end

---@param arg1 AnimationClip
---@param arg2 integer
---@param arg3 integer
---@param arg4 boolean
---@param arg5 integer
---@return Tween
function NBU3dEffect:AttachAnimation(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@param arg4 boolean
---@param arg5 integer
---@return Tween
function NBU3dEffect:AttachAnimationByID(arg1, arg2, arg3, arg4, arg5) end

---@param arg1? Entity
function NBU3dEffect:AttachToMainGameObject(arg1) end

---@param arg1? boolean
function NBU3dEffect:Destroy(arg1) end

---@param arg1? Transform
function NBU3dEffect:FollowToPos(arg1) end

---@param arg1 integer
---@return NBU3dEffect
---@overload fun(arg1: integer, arg2: Vector3): NBU3dEffect
---@overload fun(arg1: integer, arg2?: fun(arg1: NBU3dEffect)): NBU3dEffect
---@overload fun(arg1: integer, arg2?: fun(arg1: NBU3dEffect), arg3: Vector3): NBU3dEffect
---@overload fun(arg1: integer, arg2?: fun(arg1: NBU3dEffect), arg3: boolean): NBU3dEffect
function NBU3dEffect.New(arg1) end

---@param arg1 integer
---@param arg2? (table<string, integer>)
function NBU3dEffect:RefreshDynObject(arg1, arg2) end

---@param arg1 integer
function NBU3dEffect:SetDeep(arg1) end

---@param arg1 NBResourceManager
function NBU3dEffect:SetResMgr(arg1) end
