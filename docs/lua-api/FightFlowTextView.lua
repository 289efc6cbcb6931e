---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FightFlowTextView: BaseWindow, Component
---@field NormalLayer Transform?
---@field UpperLayer Transform?
FightFlowTextView = {}

function FightFlowTextView:OnFightInit() end
