---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FOWTempRevealer: FOWRevealer
---@field m_leftMS integer read-only
FOWTempRevealer = {}

function FOWTempRevealer:Dispose() end

---@return FOWTempRevealer
function FOWTempRevealer.Get() end

---@param arg1 Vector3
---@param arg2 number
---@param arg3 integer
function FOWTempRevealer:InitInfo(arg1, arg2, arg3) end
