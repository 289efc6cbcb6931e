---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MapModel
MapModel = {}

---@param arg1 integer
---@param arg2 integer
---@return MovePosInfo[]
function MapModel:Find(arg1, arg2) end

---@return boolean
function MapModel:Init() end

---@param arg1 integer
---@return CfgLevelEntry[]?
function MapModel:getCfgLevelEnters(arg1) end
