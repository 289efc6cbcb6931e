---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBScrollRect: ScrollView, Component
---@field onDragEnd fun(arg1: PointerEvent)
NBScrollRect = {}
