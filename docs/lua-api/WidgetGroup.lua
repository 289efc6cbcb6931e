---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class WidgetGroup: Widget, Component
---@field alpha number
---@field interactable boolean
---@field takesHits boolean
WidgetGroup = {}
