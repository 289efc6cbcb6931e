---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum LoopType
LoopType = {
    Restart = 0,
    BackAndForth = 1,
    Incremental = 2,
}
