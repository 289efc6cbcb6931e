---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FPSM: Component
---@field _accum number
---@field _frames integer
---@field _timeLeft number
---@field _updateInterval number
FPSM = {}
