---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgBuildBaseInfoMgr: IConfigManager
---@field ItemTable table<integer, CfgBuildBaseInfo?> read-only
---@field list CfgBuildBaseInfo[] read-only
---@overload fun(): CfgBuildBaseInfoMgr
CfgBuildBaseInfoMgr = {}

---@return boolean
function CfgBuildBaseInfoMgr:Analyze() end

---@param arg1 integer
---@return CfgBuildBaseInfo?
function CfgBuildBaseInfoMgr:GetConfig(arg1) end

---@return CfgBuildBaseInfo[]
function CfgBuildBaseInfoMgr:GetList() end

---@param arg1 integer
---@return boolean
function CfgBuildBaseInfoMgr:Has(arg1) end

---@return CfgBuildBaseInfoMgr
function CfgBuildBaseInfoMgr.New() end

---@param arg1 CfgBuildBaseInfo[]
function CfgBuildBaseInfoMgr:SetList(arg1) end

---@param arg1? any
---@return CfgBuildBaseInfo?
function CfgBuildBaseInfoMgr:__index(arg1) end
