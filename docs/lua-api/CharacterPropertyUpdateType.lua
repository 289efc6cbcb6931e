---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum CharacterPropertyUpdateType
CharacterPropertyUpdateType = {
    Blood = 0,
    MaxBlood = 1,
    Power = 2,
    Kill = 3,
    Buff = 4,
    Doge = 5,
    Block = 6,
    SkillState = 7,
    Shield = 8,
}
