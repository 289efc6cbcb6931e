---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FightEudHpPower: Component
---@field HpRect LayoutRect?
---@field HpReduceRect LayoutRect?
---@field HpWidth number read-only
---@field OverlapRect LayoutRect?
---@field Process Entity?
FightEudHpPower = {}

---@param arg1 boolean
---@param arg2 boolean
function FightEudHpPower:SetHpProgress(arg1, arg2) end

function FightEudHpPower:SetPowerProgress() end
