---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FightWaveData
FightWaveData = {}

---@param arg1 integer
---@return FightFormationData?
function FightWaveData:GetFormation(arg1) end
