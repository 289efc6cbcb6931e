---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Vector4
---@field Length number read-only
---@field One Vector4 static, read-only
---@field Zero Vector4 static, read-only
---@field w number
---@field x number
---@field y number
---@field z number
---@overload fun(arg1?: number, arg2?: number, arg3?: number, arg4?: number): Vector4
Vector4 = {}

---@return Vector4
function Vector4:Clone() end

---@param arg1 Vector4
---@param arg2 Vector4
---@return number
function Vector4.Distance(arg1, arg2) end

---@param arg1 Vector4
---@param arg2 Vector4
---@return number
function Vector4.Dot(arg1, arg2) end

---@param arg1 Vector4
---@param arg2 Vector4
---@param arg3 number
---@return Vector4
function Vector4.Lerp(arg1, arg2, arg3) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4? number
---@return Vector4
function Vector4.New(arg1, arg2, arg3, arg4) end

---@return string
function Vector4:ToString() end

---@param arg1 Vector4
---@return Vector4
function Vector4:__add(arg1) end

---@param arg1 number
---@return Vector4
function Vector4:__div(arg1) end

---@param arg1 Vector4
---@return boolean
function Vector4:__eq(arg1) end

---@param arg1 number
---@return Vector4
---@overload fun(self: Vector4, arg1: Vector4): Vector4
---@overload fun(arg1: number, arg2: Vector4): Vector4
function Vector4:__mul(arg1) end

---@param arg1 Vector4
---@return Vector4
function Vector4:__sub(arg1) end

---@return Vector4
function Vector4:__unm() end
