---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum EMoveAction
EMoveAction = {
    None = -1,
    Idle = 0,
    Move = 1,
    Fly = 2,
    Wait = 3,
    Hide = 4,
}
