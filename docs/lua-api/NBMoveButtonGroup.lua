---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBMoveButtonGroup: Component
NBMoveButtonGroup = {}

---@param arg1 number
---@param arg2 number
---@return Vector2
function NBMoveButtonGroup:GetLimitPoint(arg1, arg2) end

---@param arg1 boolean
function NBMoveButtonGroup:ProcessControl(arg1) end
