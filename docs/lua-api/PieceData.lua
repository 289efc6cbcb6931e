---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PieceData
---@field Pid integer
---@field position Vector2
---@overload fun(arg1: integer, arg2: number, arg3: number): PieceData
PieceData = {}

---@param arg1 integer
---@param arg2 number
---@param arg3 number
---@return PieceData
function PieceData.New(arg1, arg2, arg3) end
