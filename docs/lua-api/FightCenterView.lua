---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FightCenterView: BaseWindow, Component
---@field IsFirstBlood boolean read-only
FightCenterView = {}

function FightCenterView:OnFightInit() end
