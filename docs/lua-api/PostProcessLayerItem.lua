---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PostProcessLayerItem: Component
---@field EnableWhenActive boolean read-only
---@field IsMainScene boolean read-only
PostProcessLayerItem = {}

---@param arg1 boolean
function PostProcessLayerItem:SetItemEnabled(arg1) end
