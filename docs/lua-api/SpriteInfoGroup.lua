---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SpriteInfoGroup
---@field size number read-only
---@field spritegroups SpriteInfo[] read-only
---@field tag string read-only
---@field width number read-only
---@field x number read-only
---@field y number read-only
SpriteInfoGroup = {}
