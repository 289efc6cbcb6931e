---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FightFormationManage
---@field BattlePos table<integer, Fix64Vector3[]> read-only
---@field EnemyCamp integer
---@field HeroCamp integer
FightFormationManage = {}
