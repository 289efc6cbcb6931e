---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class StringManager
---@field instance StringManager static, read-only
StringManager = {}

---@param arg1 integer
---@return string
function StringManager:GetString(arg1) end
