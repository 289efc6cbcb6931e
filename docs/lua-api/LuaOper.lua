---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class LuaOper: Oper
---@overload fun(arg1?: table): LuaOper
LuaOper = {}

function LuaOper:Execute() end

---@param arg1? table
---@return LuaOper
function LuaOper.New(arg1) end

---@return string
function LuaOper:ToString() end
