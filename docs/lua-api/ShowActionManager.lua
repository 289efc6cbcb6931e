---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ShowActionManager
ShowActionManager = {}

---@param arg1 boolean
function ShowActionManager:SetEnable(arg1) end
