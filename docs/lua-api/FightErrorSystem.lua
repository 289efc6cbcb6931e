---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FightErrorSystem
---@field Fight FightManage? read-only
---@field Instance FightErrorSystem static, read-only
---@field Run boolean read-only
FightErrorSystem = {}

---@param arg1 string
---@param arg2 string
---@param arg3 string
function FightErrorSystem:PlayErrorback(arg1, arg2, arg3) end
