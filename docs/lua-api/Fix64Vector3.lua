---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Fix64Vector3
---@field X Fix64
---@field Y Fix64
---@field Z Fix64
---@overload fun(arg1: Fix64, arg2: Fix64, arg3: Fix64): Fix64Vector3
---@overload fun(arg1: number, arg2: number, arg3: number): Fix64Vector3
Fix64Vector3 = {}

---@type Fix64Vector3
Fix64Vector3.Zero = nil

---@param arg1 Fix64Vector3
---@param arg2 Fix64Vector3
---@return Fix64
function Fix64Vector3.Distance(arg1, arg2) end

---@param arg1 Fix64Vector3
---@param arg2 Fix64Vector3
---@return Fix64
function Fix64Vector3.DistanceSquare(arg1, arg2) end

---@param arg1 Fix64
---@param arg2 Fix64
---@param arg3 Fix64
---@return Fix64Vector3
---@overload fun(arg1: number, arg2: number, arg3: number): Fix64Vector3
function Fix64Vector3.New(arg1, arg2, arg3) end

function Fix64Vector3:Normalize() end

---@param arg1 Fix64Vector3
---@param arg2 Fix64
---@return Fix64Vector3
function Fix64Vector3.RotateY(arg1, arg2) end

---@param arg1 Fix64Vector3
---@return Fix64Vector3
function Fix64Vector3:__add(arg1) end

---@param arg1 Fix64Vector3
---@return boolean
function Fix64Vector3:__eq(arg1) end

---@param arg1 Fix64
---@return Fix64Vector3
function Fix64Vector3:__mul(arg1) end

---@param arg1 Fix64Vector3
---@return Fix64Vector3
function Fix64Vector3:__sub(arg1) end
