---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgBuildLevelInfoMgr: IConfigManager
---@field ItemTable table<integer, CfgBuildLevelInfo?> read-only
---@field list CfgBuildLevelInfo[] read-only
---@overload fun(): CfgBuildLevelInfoMgr
CfgBuildLevelInfoMgr = {}

---@return boolean
function CfgBuildLevelInfoMgr:Analyze() end

---@param arg1 integer
---@return CfgBuildLevelInfo?
function CfgBuildLevelInfoMgr:GetConfig(arg1) end

---@return CfgBuildLevelInfo[]
function CfgBuildLevelInfoMgr:GetList() end

---@param arg1 integer
---@return boolean
function CfgBuildLevelInfoMgr:Has(arg1) end

---@return CfgBuildLevelInfoMgr
function CfgBuildLevelInfoMgr.New() end

---@param arg1 CfgBuildLevelInfo[]
function CfgBuildLevelInfoMgr:SetList(arg1) end

---@param arg1? any
---@return CfgBuildLevelInfo?
function CfgBuildLevelInfoMgr:__index(arg1) end
