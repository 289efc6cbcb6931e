---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CMapInfo
---@field Time integer
---@field Weather integer
---@field idMap integer
---@field idTemplateMap integer
---@field posX integer
---@field posY integer
CMapInfo = {}
