---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ConfigVector3
---@field x number
---@field y number
---@field z number
ConfigVector3 = {}

---@param arg1 string
---@return ConfigVector3
function ConfigVector3.String2Vector3(arg1) end
