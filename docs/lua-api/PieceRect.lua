---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PieceRect
---@field maxX number
---@field maxY number
---@field minX number
---@field minY number
---@overload fun(): PieceRect
PieceRect = {}

---@return number
function PieceRect:GetHeight() end

---@return number
function PieceRect:GetWidth() end

---@return PieceRect
function PieceRect.New() end

---@param arg1 number
---@param arg2 number
---@param arg3 number
---@param arg4 number
function PieceRect:SetValue(arg1, arg2, arg3, arg4) end
