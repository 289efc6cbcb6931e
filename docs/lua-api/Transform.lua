---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Transform: Component
---@field EulerAngles Vector3
---@field Forward Vector3 read-only
---@field LocalEulerAngles Vector3
---@field LocalPosition Vector3
---@field LocalRotation Quaternion
---@field LocalScale Vector3
---@field Position Vector3
---@field Right Vector3 read-only
---@field Rotation Quaternion
---@field Up Vector3 read-only
---@field WorldScale Vector3
Transform = {}

---@param arg1 Vector3
---@return Vector3
function Transform:DirectionToLocal(arg1) end

---@param arg1 Vector3
---@return Vector3
function Transform:DirectionToWorld(arg1) end

---@param arg1 Vector3
---@param arg2? Vector3
function Transform:LookAt(arg1, arg2) end

---@param arg1 Vector3
---@return Vector3
function Transform:PointToLocal(arg1) end

---@param arg1 Vector3
---@return Vector3
function Transform:PointToWorld(arg1) end

function Transform:ResetLocal() end
