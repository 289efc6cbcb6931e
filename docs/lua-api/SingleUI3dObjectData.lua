---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SingleUI3dObjectData
---@field anchor EUIAnchor read-only
---@field isUIPos boolean read-only
---@field localDir Vector3 read-only
---@field localEnd fun()
---@field localPos Vector3 read-only
---@field localScale Vector3 read-only
---@field objName string
---@field objType UI3dObjectType read-only
---@field resId integer read-only
SingleUI3dObjectData = {}
