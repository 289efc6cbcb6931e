---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum EDownLoadFormat
EDownLoadFormat = {
    ELocal = 0,
    EAB = 1,
    EWWWTexture = 2,
    EWWWTxt = 3,
    EWWWAB = 4,
}
