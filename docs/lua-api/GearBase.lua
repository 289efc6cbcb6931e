---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class GearBase: Component
---@field ID integer
---@field gearType string
---@field listenerObj TriggerListener read-only
---@field triggleEnable boolean
GearBase = {}

function GearBase:Init() end
