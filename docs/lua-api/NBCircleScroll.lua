---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBCircleScroll: Widget, Component
---@field cellHeight number
---@field cellWidth number
---@field circlePos Transform?
---@field col integer
---@field enableDrag boolean
---@field enableRotate boolean
---@field grid Transform?
---@field item NBGridRender?
---@field m_RotateSpeed number
---@field offsetAngle number
---@field row integer
NBCircleScroll = {}

---@param arg1 NBGridDataList
function NBCircleScroll:Init(arg1) end

function NBCircleScroll:OnRender() end
