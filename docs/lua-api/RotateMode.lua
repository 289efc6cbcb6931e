---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum RotateMode
RotateMode = {
    Shortest = 0,
    FullTurns = 1,
    AddWorld = 2,
    AddLocal = 3,
}
