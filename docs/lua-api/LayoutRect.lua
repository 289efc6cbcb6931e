---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class LayoutRect: Component
---@field AnchoredPosition3D Vector3
---@field LocalRect Rect read-only
---@field OffsetMax Vector2 read-only
---@field OffsetMin Vector2 read-only
LayoutRect = {}

---@param arg1 Vector2
---@param arg2 Camera
---@return Vector2?
function LayoutRect:ScreenToLocal(arg1, arg2) end

---@param arg1 Vector2
---@param arg2 Vector2
function LayoutRect:SetOffsets(arg1, arg2) end

---@param arg1 integer
---@param arg2 number
function LayoutRect:SetSize(arg1, arg2) end

---@param arg1? number
function LayoutRect:Stretch(arg1) end
