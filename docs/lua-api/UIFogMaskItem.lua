---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class UIFogMaskItem: Component
---@field Lock boolean read-only
---@field Position Vector3 read-only
---@field Show boolean
---@field Size Vector2 read-only
---@field angle number read-only
---@field image Image?
---@field m Material
---@field material Material
---@field posList Vector3[]
UIFogMaskItem = {}

---@param arg1 Vector3
function UIFogMaskItem:AddPos(arg1) end

function UIFogMaskItem:Refresh() end
