---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum Reachability
Reachability = {
    None = 0,
    Mobile = 1,
    Local = 2,
}
