---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBCameraCtrl: Component
---@field IsLongPress boolean read-only
---@field LastTouchPoint Vector2 read-only
---@field LongPressIntervate number
NBCameraCtrl = {}
