---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum ClickType
ClickType = {
    None = 0,
    Down = 1,
    Move = 2,
    Up = 3,
    ExChang = 4,
}
