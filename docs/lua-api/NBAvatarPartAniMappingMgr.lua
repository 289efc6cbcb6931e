---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBAvatarPartAniMappingMgr
NBAvatarPartAniMappingMgr = {}

---@param arg1 NBAvatar
---@param arg2 integer
---@param arg3 EAnimName
---@return EAnimName
function NBAvatarPartAniMappingMgr.GetTgaAni(arg1, arg2, arg3) end
