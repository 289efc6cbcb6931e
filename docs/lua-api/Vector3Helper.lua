---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Vector3Helper
Vector3Helper = {}

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@return Vector3
function Vector3Helper.Create(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 Vector3
---@return Vector3
function Vector3Helper.Multiply(arg1, arg2) end

---@param arg1 Vector3
---@return Vector3
function Vector3Helper.Normalize(arg1) end

---@param arg1 Vector3
---@param arg2 Vector3
---@return Vector3
function Vector3Helper.Subtract(arg1, arg2) end
