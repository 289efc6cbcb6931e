---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum WrapMode
WrapMode = {
    Once = 1,
    Loop = 2,
    PingPong = 4,
    ClampForever = 8,
}
