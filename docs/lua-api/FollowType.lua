---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum FollowType
FollowType = {
    All = 0,
    Adapt = 1,
}
