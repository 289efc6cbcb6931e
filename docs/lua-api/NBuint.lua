---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBuint
---@field value integer
---@overload fun(arg1?: integer): NBuint
NBuint = {}

---@param arg1? integer
---@return NBuint
function NBuint.New(arg1) end
