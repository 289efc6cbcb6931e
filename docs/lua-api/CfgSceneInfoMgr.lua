---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgSceneInfoMgr: IConfigManager
---@field ItemTable table<integer, CfgSceneInfo?> read-only
---@field list CfgSceneInfo[] read-only
---@overload fun(): CfgSceneInfoMgr
CfgSceneInfoMgr = {}

---@return boolean
function CfgSceneInfoMgr:Analyze() end

---@param arg1 integer
---@return CfgSceneInfo?
function CfgSceneInfoMgr:GetConfig(arg1) end

---@return CfgSceneInfo[]
function CfgSceneInfoMgr:GetList() end

---@param arg1 integer
---@return boolean
function CfgSceneInfoMgr:Has(arg1) end

---@return CfgSceneInfoMgr
function CfgSceneInfoMgr.New() end

---@param arg1 CfgSceneInfo[]
function CfgSceneInfoMgr:SetList(arg1) end

---@param arg1? any
---@return CfgSceneInfo?
function CfgSceneInfoMgr:__index(arg1) end
