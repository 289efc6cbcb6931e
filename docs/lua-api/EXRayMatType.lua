---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum EXRayMatType
EXRayMatType = {
    EXRayMatType_None = 0,
    EXRayMatType_MainPlayer = 1,
    EXRayMatType_MainPlayerWeapon = 2,
    EXRayMatType_Num = 3,
}
