---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBRiskEvent: NBBaseCharacter
---@overload fun(arg1: SceneCharacter, arg2: CfgExplorationEvent): NBRiskEvent
NBRiskEvent = {}

---@param arg1 SceneCharacter
---@param arg2 CfgExplorationEvent
---@return NBRiskEvent
function NBRiskEvent.New(arg1, arg2) end

function NBRiskEvent:SetCharaterCtrl2BoxCtrl() end
