---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class TargetedListener: SignalSet
---@field mIsEnable boolean
---@field target any read-only
TargetedListener = {}

function TargetedListener:DisableInteractive() end

function TargetedListener:EnableInteractive() end
