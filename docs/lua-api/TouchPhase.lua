---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum TouchPhase
TouchPhase = {
    Began = 0,
    Moved = 1,
    Stationary = 2,
    Ended = 3,
}
