---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBint
---@field value integer
---@overload fun(arg1?: integer): NBint
NBint = {}

---@param arg1? integer
---@return NBint
function NBint.New(arg1) end
