---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Vector2
---@field Length number read-only
---@field Normalized Vector2 read-only
---@field One Vector2 static, read-only
---@field Zero Vector2 static, read-only
---@field x number
---@field y number
---@overload fun(arg1?: number, arg2?: number): Vector2
Vector2 = {}

---@return Vector2
function Vector2:Clone() end

---@param arg1 Vector2
---@param arg2 Vector2
---@return number
function Vector2.Distance(arg1, arg2) end

---@param arg1 Vector2
---@param arg2 Vector2
---@return number
function Vector2.Dot(arg1, arg2) end

---@param arg1 Vector2
---@param arg2 Vector2
---@param arg3 number
---@return Vector2
function Vector2.Lerp(arg1, arg2, arg3) end

---@param arg1? number
---@param arg2? number
---@return Vector2
function Vector2.New(arg1, arg2) end

---@return string
function Vector2:ToString() end

---@param arg1 Vector2
---@return Vector2
function Vector2:__add(arg1) end

---@param arg1 number
---@return Vector2
function Vector2:__div(arg1) end

---@param arg1 Vector2
---@return boolean
function Vector2:__eq(arg1) end

---@param arg1 number
---@return Vector2
---@overload fun(self: Vector2, arg1: Vector2): Vector2
---@overload fun(arg1: number, arg2: Vector2): Vector2
function Vector2:__mul(arg1) end

---@param arg1 Vector2
---@return Vector2
function Vector2:__sub(arg1) end

---@return Vector2
function Vector2:__unm() end
