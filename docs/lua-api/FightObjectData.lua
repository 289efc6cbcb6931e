---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FightObjectData
---@field Camp integer
---@field OwnId integer
---@field WaveCount integer
FightObjectData = {}

---@param arg1 integer
---@return FightObjectEudData[]?
function FightObjectData:GetObjectDatas(arg1) end
