---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Sequence: Tween
---@overload fun(): Sequence
Sequence = {}

---@param arg1 Tween
---@return Sequence
function Sequence:Append(arg1) end

---@param arg1 number
---@return Sequence
function Sequence:AppendInterval(arg1) end

---@param arg1 Tween
---@return Sequence
function Sequence:Join(arg1) end

---@return Sequence
function Sequence.New() end
