---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum EBehaviourType
EBehaviourType = {
    e_BehaviourType_MainPlayer = 0,
    e_BehaviourType_OtherPlayer = 1,
    e_BehaviourType_Npc = 2,
    e_BehaviourType_Monster = 3,
    e_BehaviourType_Item = 4,
    e_BehaviourType_TransPoint = 5,
    e_BehaviourType_GatherObject = 6,
    e_BehaviourType_Weapon = 7,
    e_BehaviourType_OtherWeapon = 8,
    e_BehaviourType_Terrain = 9,
    e_BehaviourType_Other = 10,
    e_BehaviourType_Build = 11,
    e_BehaviourType_RiskEvent = 12,
    e_BehaviourType_UI3D = 13,
}
