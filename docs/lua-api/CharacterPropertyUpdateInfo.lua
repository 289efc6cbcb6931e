---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CharacterPropertyUpdateInfo
---@field extra integer
---@field frame integer
---@field id integer
---@field updateType CharacterPropertyUpdateType
---@field val integer
---@field valType integer
CharacterPropertyUpdateInfo = {}
