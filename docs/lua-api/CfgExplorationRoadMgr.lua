---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgExplorationRoadMgr: IConfigManager
---@field list CfgExplorationRoad[] read-only
---@overload fun(): CfgExplorationRoadMgr
CfgExplorationRoadMgr = {}

---@return CfgExplorationRoad[]
function CfgExplorationRoadMgr:GetList() end

---@return CfgExplorationRoadMgr
function CfgExplorationRoadMgr.New() end
