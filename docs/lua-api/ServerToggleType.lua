---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum ServerToggleType
ServerToggleType = {
    Mine = 0,
    Recommand = 1,
    Common = 2,
}
