---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum PlotType
PlotType = {
    kNormal = 0,
    kDialog = 1,
    kEvent = 2,
    kIdle = 3,
}
