---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NpcModel
NpcModel = {}

---@return boolean
function NpcModel:Init() end

---@param arg1 integer
---@return CfgNpcBase[]?
function NpcModel:getScenNpc(arg1) end
