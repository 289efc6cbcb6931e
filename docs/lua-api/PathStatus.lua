---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum PathStatus
PathStatus = {
    Complete = 0,
    Partial = 1,
    Invalid = 2,
}
