---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@enum LogLevel
LogLevel = {
    DEBUG = 1,
    INFO = 2,
    WARN = 3,
    ERROR = 4,
    END = 5,
}
