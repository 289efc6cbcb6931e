---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgSceneModel
---@field id integer
---@field lowmodelid integer
---@overload fun(): CfgSceneModel
CfgSceneModel = {}

CfgSceneModel._KEY_id = "id"
CfgSceneModel._KEY_lowmodelid = "lowmodelid"

---@return integer
function CfgSceneModel:GetKey1() end

---@return CfgSceneModel
function CfgSceneModel.New() end
