---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RiskData: Component
---@field Angles number
---@field DargLock boolean
---@field PiectType integer
---@field isInit boolean
RiskData = {}
