---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Bounds
---@field Max Vector3 read-only
---@field Min Vector3 read-only
---@field center Vector3
---@field size Vector3
---@overload fun(arg1: Vector3, arg2: Vector3): Bounds
Bounds = {}

---@param arg1 Vector3
---@return boolean
function Bounds:Contains(arg1) end

---@param arg1 Vector3
---@param arg2 Vector3
---@return Bounds
function Bounds.New(arg1, arg2) end

---@param arg1 Bounds
---@return boolean
function Bounds:Overlaps(arg1) end
