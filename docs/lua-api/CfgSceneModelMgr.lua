---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgSceneModelMgr: IConfigManager
---@field ItemTable table<integer, CfgSceneModel?> read-only
---@field list CfgSceneModel[] read-only
---@overload fun(): CfgSceneModelMgr
CfgSceneModelMgr = {}

---@return boolean
function CfgSceneModelMgr:Analyze() end

---@param arg1 integer
---@return CfgSceneModel?
function CfgSceneModelMgr:GetConfig(arg1) end

---@return CfgSceneModel[]
function CfgSceneModelMgr:GetList() end

---@param arg1 integer
---@return boolean
function CfgSceneModelMgr:Has(arg1) end

---@return CfgSceneModelMgr
function CfgSceneModelMgr.New() end

---@param arg1 CfgSceneModel[]
function CfgSceneModelMgr:SetList(arg1) end

---@param arg1? any
---@return CfgSceneModel?
function CfgSceneModelMgr:__index(arg1) end
