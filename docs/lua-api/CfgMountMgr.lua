---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgMountMgr: IConfigManager
---@field ItemTable table<integer, CfgMount?> read-only
---@field list CfgMount[] read-only
---@overload fun(): CfgMountMgr
CfgMountMgr = {}

---@return boolean
function CfgMountMgr:Analyze() end

---@param arg1 integer
---@return CfgMount?
function CfgMountMgr:GetConfig(arg1) end

---@return CfgMount[]
function CfgMountMgr:GetList() end

---@param arg1 integer
---@return boolean
function CfgMountMgr:Has(arg1) end

---@return CfgMountMgr
function CfgMountMgr.New() end

---@param arg1 CfgMount[]
function CfgMountMgr:SetList(arg1) end

---@param arg1? any
---@return CfgMount?
function CfgMountMgr:__index(arg1) end
