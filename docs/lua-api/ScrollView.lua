---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ScrollView: Widget, Component
---@field NormalizedPosition Vector2 read-only
ScrollView = {}

---@param arg1? fun(arg1: Vector2)
function ScrollView:AddMoveListener(arg1) end

---@param arg1? fun(arg1: Vector2)
function ScrollView:RemoveMoveListener(arg1) end

---@param arg1 integer
---@param arg2 number
function ScrollView:SetNormalizedPosition(arg1, arg2) end
