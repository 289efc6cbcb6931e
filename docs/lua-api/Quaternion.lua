---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Quaternion
---@field EulerAngles Vector3 read-only
---@field Identity Quaternion static, read-only
---@field w number
---@field x number
---@field y number
---@field z number
---@overload fun(arg1?: number, arg2?: number, arg3?: number, arg4?: number): Quaternion
Quaternion = {}

---@param arg1 Quaternion
---@param arg2 Quaternion
---@return number
function Quaternion.AngleBetween(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 number
---@return Quaternion
function Quaternion.AroundAxis(arg1, arg2) end

---@param arg1 Vector3
---@param arg2? Vector3
---@return Quaternion
function Quaternion.Facing(arg1, arg2) end

---@param arg1 Vector3
---@return Quaternion
---@overload fun(arg1: number, arg2: number, arg3: number): Quaternion
function Quaternion.FromEuler(arg1) end

---@return Quaternion
function Quaternion:Inverse() end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4? number
---@return Quaternion
function Quaternion.New(arg1, arg2, arg3, arg4) end

---@param arg1 Quaternion
---@param arg2 Quaternion
---@param arg3 number
---@return Quaternion
function Quaternion.Slerp(arg1, arg2, arg3) end

---@return string
function Quaternion:ToString() end

---@param arg1 Quaternion
---@return boolean
function Quaternion:__eq(arg1) end

---@param arg1 Vector3
---@return Vector3
---@overload fun(self: Quaternion, arg1: Quaternion): Quaternion
function Quaternion:__mul(arg1) end
