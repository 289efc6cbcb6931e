---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum LogControl.LogTarget
LogControl.LogTarget = {
    None = 0,
    Console = 1,
    ConsoleAndFile = 2,
}
