---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum MWLoginType
MWLoginType = {
    kInvaild = 0,
    kVisitor = 1,
    kPhone = 2,
    kMail = 3,
    kFb = 4,
}
