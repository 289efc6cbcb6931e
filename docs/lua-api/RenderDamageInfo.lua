---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RenderDamageInfo
---@field Character NBFightCharacter read-only
---@field Effect NBU3dEffect read-only
---@field Time integer
RenderDamageInfo = {}
