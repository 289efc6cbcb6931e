---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBUIPolygon: Image, Component
NBUIPolygon = {}

---@param arg1 integer
---@param arg2? number[]
---@param arg3? number
function NBUIPolygon:DrawPolygon(arg1, arg2, arg3) end

---@param arg1 Vector2
---@param arg2 Camera
---@return boolean
function NBUIPolygon:ScreenPointContained(arg1, arg2) end
