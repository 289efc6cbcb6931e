---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class BattleRandomHelper
---@field State Fix64 read-only
BattleRandomHelper = {}

---@param arg1 integer
---@return integer
function BattleRandomHelper:Next(arg1) end
