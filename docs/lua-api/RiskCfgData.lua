---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RiskCfgData
---@field Content string
---@field Group integer
---@field ID integer
---@field OrderId integer
---@field PieceArray integer[]
---@field PieceCfg string
---@field PiecePostionList PieceData[]
---@field Times integer
---@overload fun(): RiskCfgData
RiskCfgData = {}

---@param arg1 integer
---@return Vector2
function RiskCfgData:GetPiecePos(arg1) end

---@return RiskCfgData
function RiskCfgData.New() end

---@param arg1 string
---@return boolean
function RiskCfgData:SetPieceArray(arg1) end

---@param arg1 string
---@return boolean
function RiskCfgData:SetPiecePosition(arg1) end
