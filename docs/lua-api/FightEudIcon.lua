---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FightEudIcon: Component
---@field Index integer read-only
---@field m_hpPower FightEudHpPower?
FightEudIcon = {}

---@param arg1 integer
---@param arg2 integer
function FightEudIcon:SetCharacter(arg1, arg2) end
