---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FightCharacterPropertyManage
FightCharacterPropertyManage = {}

---@param arg1 integer
function FightCharacterPropertyManage:Tick(arg1) end
