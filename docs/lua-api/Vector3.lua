---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Vector3
---@field Forward Vector3 static, read-only
---@field Length number read-only
---@field Normalized Vector3 read-only
---@field One Vector3 static, read-only
---@field Right Vector3 static, read-only
---@field Up Vector3 static, read-only
---@field Zero Vector3 static, read-only
---@field x number
---@field y number
---@field z number
---@overload fun(arg1?: number, arg2?: number, arg3?: number): Vector3
Vector3 = {}

---@param arg1 Vector3
---@param arg2 Vector3
---@return number
function Vector3.AngleBetween(arg1, arg2) end

---@return Vector3
function Vector3:Clone() end

---@param arg1 Vector3
---@param arg2 Vector3
---@return Vector3
function Vector3.Cross(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 Vector3
---@return number
function Vector3.Distance(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 Vector3
---@return number
function Vector3.Dot(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 number
---@return Vector3
function Vector3.Lerp(arg1, arg2, arg3) end

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 number
---@return Vector3
function Vector3.MoveTowards(arg1, arg2, arg3) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@return Vector3
function Vector3.New(arg1, arg2, arg3) end

---@return string
function Vector3:ToString() end

---@param arg1 Vector3
---@return Vector3
function Vector3:__add(arg1) end

---@param arg1 number
---@return Vector3
function Vector3:__div(arg1) end

---@param arg1 Vector3
---@return boolean
function Vector3:__eq(arg1) end

---@param arg1 number
---@return Vector3
---@overload fun(self: Vector3, arg1: Vector3): Vector3
---@overload fun(arg1: number, arg2: Vector3): Vector3
function Vector3:__mul(arg1) end

---@param arg1 Vector3
---@return Vector3
function Vector3:__sub(arg1) end

---@return Vector3
function Vector3:__unm() end
