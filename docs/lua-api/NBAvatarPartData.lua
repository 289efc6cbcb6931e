---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBAvatarPartData
---@field AnimResDic table<EAnimName, integer>
---@field Mats table<string, integer>
---@field ModelID integer
---@field PartName string
---@field SrcSke ESkeleton
---@field TgtSke ESkeleton
---@field TgtType integer
---@field Type integer read-only
---@overload fun(arg1: integer, arg2: integer, arg3?: ESkeleton, arg4?: ESkeleton, arg5?: integer): NBAvatarPartData
NBAvatarPartData = {}

---@return NBAvatarPartData
function NBAvatarPartData:Clone() end

---@param arg1? NBAvatarPartData
---@return boolean
function NBAvatarPartData:Equals(arg1) end

---@param arg1 integer
---@param arg2 integer
---@param arg3? ESkeleton
---@param arg4? ESkeleton
---@param arg5? integer
---@return NBAvatarPartData
function NBAvatarPartData.New(arg1, arg2, arg3, arg4, arg5) end
