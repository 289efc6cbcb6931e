---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Time
---@field Delta number static, read-only
---@field FixedDelta number static, read-only
---@field FrameCount integer static, read-only
---@field Now number static, read-only
---@field Real number static, read-only
---@field RealDelta number static, read-only
---@field Scale number static
---@field TargetFrameRate integer static
---@field UnixMilliseconds integer|string static, read-only
Time = {}
