---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum MWPasswordType
MWPasswordType = {
    kInvalid = 0,
    kNone = 1,
    kPassword = 2,
    kVerification = 3,
}
