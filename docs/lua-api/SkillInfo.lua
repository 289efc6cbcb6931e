---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SkillInfo
---@field ActiveSkillState boolean read-only
---@field SetStateSignal Signal? read-only, dispatches (boolean)
---@field SkillId integer read-only
---@field SkillPos integer read-only
---@field SkillState integer read-only
---@field Times integer read-only
SkillInfo = {}
