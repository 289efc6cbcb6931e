---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum UIMode
UIMode = {
    None = 0,
    Image = 1,
    RawImage = 2,
}
