---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FOWCharactorRevealer: FOWRevealer
FOWCharactorRevealer = {}

---@return boolean
function FOWCharactorRevealer:CheckIsValid() end

---@param arg1 Transform
---@return boolean
function FOWCharactorRevealer.Contains(arg1) end

---@return FOWCharactorRevealer
function FOWCharactorRevealer.Get() end

---@param arg1 Transform
function FOWCharactorRevealer:InitInfo(arg1) end
