---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum AudioState
AudioState = {
    Wait = 0,
    Play = 1,
    Pause = 2,
    Stop = 3,
    Clear = 4,
}
