---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBAvatarPartType
---@field Names table<integer, string> static, read-only
NBAvatarPartType = {}

NBAvatarPartType.BACK = 16
NBAvatarPartType.CLOTH = 2
NBAvatarPartType.FACE = 8
NBAvatarPartType.HEAD = 4
NBAvatarPartType.LHAND = 32
NBAvatarPartType.MOUNT = 1
NBAvatarPartType.None = -1
NBAvatarPartType.RHAND = 64
