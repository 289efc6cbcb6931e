---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Rect
---@field Center Vector2 read-only
---@field Max Vector2 read-only
---@field Min Vector2 read-only
---@field Size Vector2 read-only
---@field height number
---@field width number
---@field x number
---@field y number
---@overload fun(arg1: number, arg2: number, arg3: number, arg4: number): Rect
Rect = {}

---@param arg1 Vector2
---@return boolean
function Rect:Contains(arg1) end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@return Rect
function Rect.New(arg1, arg2, arg3, arg4) end

---@param arg1 Rect
---@return boolean
function Rect:Overlaps(arg1) end
