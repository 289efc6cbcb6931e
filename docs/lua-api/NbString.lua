---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NbString
---@field value string
---@overload fun(arg1?: string): NbString
NbString = {}

---@param arg1? string
---@return NbString
function NbString.New(arg1) end
