---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FightSummonObjectEudData
---@field CurNum integer
---@field HurtAdd Fix64
---@field IDGroup integer
---@field IDRole integer
---@field LimitNum integer
---@field ObjectData FightObjectEudData
---@field SurviveTime integer
---@field SurviveType integer
FightSummonObjectEudData = {}
