---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBAvatarPart: NBU3dModel
---@field Apd NBAvatarPartData
---@field NbAvatar NBAvatar? read-only
---@overload fun(arg1?: NBAvatar, arg2: NBAvatarPartData, arg3?: NBResourceManager): NBAvatarPart
NBAvatarPart = {}

---@param arg1? NBAvatar
---@param arg2 NBAvatarPartData
---@param arg3? NBResourceManager
---@return NBAvatarPart
function NBAvatarPart.New(arg1, arg2, arg3) end
