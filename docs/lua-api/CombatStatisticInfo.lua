---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CombatStatisticInfo
---@field AliveTime integer read-only
---@field BeControlTime integer read-only
---@field BeCure integer read-only
---@field CompositeCure integer read-only
---@field CompositeHurt integer read-only
---@field ControlTime integer read-only
---@field CritNum integer read-only
---@field Cure integer read-only
---@field Damage integer read-only
---@field DogeCount integer read-only
---@field Hurt integer read-only
---@field KillCount integer read-only
---@field ValidBlood integer read-only
---@field ValidCure integer read-only
---@field ValidShield integer read-only
CombatStatisticInfo = {}
