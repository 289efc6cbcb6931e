---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBLuaTransfer
---@field bindObj any read-only
---@field luaTable table read-only
---@overload fun(arg1?: any): NBLuaTransfer
NBLuaTransfer = {}

---@param arg1 string
function NBLuaTransfer:Call(arg1) end

---@param arg1 string
---@return function
function NBLuaTransfer:GetLuaFunction(arg1) end

---@param arg1? any
---@return NBLuaTransfer
function NBLuaTransfer.New(arg1) end

---@param arg1? table
function NBLuaTransfer:ReigstWithTable(arg1) end

---@param arg1 string
function NBLuaTransfer:ReigstWithTableString(arg1) end
