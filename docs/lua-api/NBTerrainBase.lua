---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBTerrainBase
---@field BanNavMesh boolean static
---@field CellSize number static
---@field MAX_HEIGHT number static
NBTerrainBase = {}

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3 NavPath
---@return boolean
function NBTerrainBase:CalculatePath(arg1, arg2, arg3) end

---@param arg1 Vector3
---@param arg2 Vector3
---@return Vector3[]?
function NBTerrainBase:FindPath(arg1, arg2) end

---@param arg1 Vector3
function NBTerrainBase:FixExactHeight(arg1) end

---@param arg1 Vector3
---@return boolean
---@overload fun(self: NBTerrainBase, arg1: BaseElement)
function NBTerrainBase:FixTerrainHeight(arg1) end

---@return Vector3
function NBTerrainBase:GetCenterPos() end

---@param arg1 number
---@param arg2 number
---@return number
function NBTerrainBase:GetExactHeightAt(arg1, arg2) end

---@param arg1 Vector3
---@param arg2 Vector3
---@return Vector3
function NBTerrainBase:GetLineReachablePoint(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return number
function NBTerrainBase:GetTerrainHeight(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
---@return boolean
function NBTerrainBase:IsCellIndexWalkable(arg1, arg2) end

---@param arg1 number
---@param arg2 number
---@return boolean
function NBTerrainBase:IsCellWalkable(arg1, arg2) end

function NBTerrainBase:reset() end
