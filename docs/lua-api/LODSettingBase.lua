---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class LODSettingBase: Component
---@field CurrentRate integer
LODSettingBase = {}
