---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Device
---@field DotsPerInch number static, read-only
---@field Id string static, read-only
---@field MemoryMegabytes integer static, read-only
---@field Name string static, read-only
---@field NetworkReachability Reachability static, read-only
---@field ScreenHeight integer static, read-only
---@field ScreenWidth integer static, read-only
Device = {}
