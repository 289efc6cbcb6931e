---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FightSignal: SignalSet
---@field characterUpdateProperty Signal read-only, dispatches (CharacterPropertyUpdateInfo)
---@field createFightCharacter Signal read-only, dispatches (UserInfo?, FightObjectEudData, CfgHeroBase)
---@field dealFightEnd Signal read-only, dispatches (integer, integer)
---@field enterScene Signal read-only, dispatches (integer)
---@field fightCharacterAppear Signal read-only, dispatches (integer)
---@field fightCharacterDisappear Signal read-only, dispatches (integer, boolean)
---@field fightConcluded Signal read-only, dispatches (integer)
---@field fightEnd Signal read-only, dispatches (FightManage?, integer, integer)
---@field fightResult Signal read-only, dispatches (integer, integer, UserInfo[], UserInfo[])
---@field fightStart Signal read-only, dispatches (integer)
---@field onImitateEnd Signal read-only
---@field setAnimSpeed Signal read-only, dispatches (UserInfo?)
---@field setBigSkillState Signal read-only, dispatches (boolean)
---@field startBigSkill Signal read-only, dispatches (integer)
---@field waitFightEnd Signal read-only
FightSignal = {}
