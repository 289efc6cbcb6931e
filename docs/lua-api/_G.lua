---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@param arg1? any
---@return boolean
function IsNull(arg1) end

---@param ... any
function print(...) end
