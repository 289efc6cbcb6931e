---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Arabo
Arabo = {}

---@param arg1 string
---@return boolean
function Arabo.CheckLanMatch(arg1) end

---@param arg1 string
---@param arg2 Text
---@return string
function Arabo.ReConstruct(arg1, arg2) end
