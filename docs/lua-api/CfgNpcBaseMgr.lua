---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgNpcBaseMgr: IConfigManager
---@field ItemTable table<integer, CfgNpcBase?> read-only
---@field list CfgNpcBase[] read-only
---@overload fun(): CfgNpcBaseMgr
CfgNpcBaseMgr = {}

---@return boolean
function CfgNpcBaseMgr:Analyze() end

---@param arg1 integer
---@return CfgNpcBase?
function CfgNpcBaseMgr:GetConfig(arg1) end

---@return CfgNpcBase[]
function CfgNpcBaseMgr:GetList() end

---@param arg1 integer
---@return boolean
function CfgNpcBaseMgr:Has(arg1) end

---@return CfgNpcBaseMgr
function CfgNpcBaseMgr.New() end

---@param arg1 CfgNpcBase[]
function CfgNpcBaseMgr:SetList(arg1) end

---@param arg1? any
---@return CfgNpcBase?
function CfgNpcBaseMgr:__index(arg1) end
