---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBAvatarInfo
---@field backModelId integer
---@field bodyModelInfo NBSkinInfo
---@field headModelId integer
---@field mountId integer
---@overload fun(): NBAvatarInfo
NBAvatarInfo = {}

---@return NBAvatarInfo
function NBAvatarInfo.New() end
