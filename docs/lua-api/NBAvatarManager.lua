---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBAvatarManager
---@overload fun(): NBAvatarManager
NBAvatarManager = {}

---@return NBAvatarManager
function NBAvatarManager.New() end

---@param arg1 NBAvatarPartData
function NBAvatarManager.UpdateAnimResList(arg1) end

---@param arg1 NBAvatar
---@param arg2 NBSkinInfo
---@param arg3? integer
---@param arg4? integer
---@param arg5? integer
---@param arg6? integer
---@param arg7? integer
---@param arg8? BehaviourListener
---@param arg9? fun(arg1: NBAvatar)
---@param arg10? EBehaviourType
---@overload fun(arg1: SceneCharacter, arg2?: fun(arg1: NBAvatar), arg3?: EBehaviourType)
---@overload fun(arg1: SceneCharacter, arg2: boolean, arg3?: fun(arg1: NBAvatar))
---@overload fun(self: NBAvatarManager, arg1: NBAvatar, arg2: NBAvatarInfo)
---@overload fun(self: NBAvatarManager, arg1: NBAvatar, arg2: CfgModelFace)
function NBAvatarManager.UpdateAvatar(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10) end
