---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FightHelper
FightHelper = {}

---@return integer
function FightHelper.ResetCameraEntryPointImmed() end

---@param arg1 integer
---@return { [1]: integer, [2]: integer }
function FightHelper.ResetCameraEntryPointImmed2(arg1) end
