---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class BangPhoneAdapt: Component
---@field _isBangPhone boolean read-only
---@field maxOffset Vector2
---@field minOffset Vector2
---@field window BaseWindow?
BangPhoneAdapt = {}
