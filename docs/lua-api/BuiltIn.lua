---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class BuiltIn
BuiltIn = {}

---@param arg1 string
---@return Asset
function BuiltIn.Load(arg1) end
