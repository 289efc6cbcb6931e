---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class HideOtherGameObject: Component
---@field objPath string
---@field target Entity?
HideOtherGameObject = {}

function HideOtherGameObject:Desotry() end
