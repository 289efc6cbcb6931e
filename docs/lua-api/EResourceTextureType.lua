---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum EResourceTextureType
EResourceTextureType = {
    EudemonBigIcon = 1,
    LevelBg = 2,
    Map = 3,
    Trainer = 4,
    CatchPet = 5,
    PVP = 6,
    FirstRecharge = 7,
    PersonalCenter = 8,
    DialogueImg = 9,
    SceneLoad = 10,
    Guide = 11,
    Challenge = 12,
    Arena = 13,
    ChallengeS = 14,
    OperationalActivities = 15,
    OperationalActivitiesS = 16,
    EudHead = 17,
}
