---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgModelFaceMgr: IConfigManager
---@field ItemTable table<integer, CfgModelFace?> read-only
---@field list CfgModelFace[] read-only
---@overload fun(): CfgModelFaceMgr
CfgModelFaceMgr = {}

---@return boolean
function CfgModelFaceMgr:Analyze() end

---@param arg1 integer
---@return CfgModelFace?
function CfgModelFaceMgr:GetConfig(arg1) end

---@return CfgModelFace[]
function CfgModelFaceMgr:GetList() end

---@param arg1 integer
---@return boolean
function CfgModelFaceMgr:Has(arg1) end

---@return CfgModelFaceMgr
function CfgModelFaceMgr.New() end

---@param arg1 CfgModelFace[]
function CfgModelFaceMgr:SetList(arg1) end

---@param arg1? any
---@return CfgModelFace?
function CfgModelFaceMgr:__index(arg1) end
