---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum PlotExcuteType
PlotExcuteType = {
    kAuto = 1,
    kManual = 2,
    Option = 3,
}
