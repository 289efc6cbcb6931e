---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBControlView: Widget, Component
---@field onControlHandler fun(arg1: number, arg2: number, arg3: boolean)
NBControlView = {}

function NBControlView:OnDrag() end

function NBControlView:OnPointerDown() end

function NBControlView:OnPointerUp() end

function NBControlView:Stop() end
