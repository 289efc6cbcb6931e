---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RiskLinkPieceMgr
---@field FileName string read-only
---@field FilePath string read-only
---@field Instance RiskLinkPieceMgr static, read-only
---@field eventID integer
---@field groupID integer
---@field mPreState StateType
---@field mRotationList integer[] read-only
---@field mStateType StateType
RiskLinkPieceMgr = {}

---@param arg1 integer
---@param arg2 Entity
function RiskLinkPieceMgr:AddLinkPieceData(arg1, arg2) end

---@param arg1 RiskLinkCfgData
---@return boolean
function RiskLinkPieceMgr:AddRiskLinkCfgData(arg1) end

---@return boolean
function RiskLinkPieceMgr:CheckIsAllLinkSuccess() end

---@param arg1 Entity
function RiskLinkPieceMgr:CreateSuccessEffect(arg1) end

---@param arg1 number
---@param arg2 number
---@return Vector2
function RiskLinkPieceMgr.GetCirclePosition(arg1, arg2) end

---@param arg1 Entity
---@param arg2 number
---@param arg3 number
---@param arg4 number
---@param arg5 number
---@return number
function RiskLinkPieceMgr.GetClickAngle(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 integer
---@return Entity?
function RiskLinkPieceMgr:GetPieceData(arg1) end

---@param arg1 number
---@return integer
function RiskLinkPieceMgr.GetPieceLinkID(arg1) end

---@return integer
function RiskLinkPieceMgr:GetRandRotationVal() end

---@param arg1 integer
---@return RiskLinkCfgData?
function RiskLinkPieceMgr:GetRiskLinkCfgData(arg1) end

---@param arg1 integer
---@return RiskLinkCfgData?
function RiskLinkPieceMgr:GetRiskLinkCfgDataByID(arg1) end

---@return integer
function RiskLinkPieceMgr:GetRiskLinkCfgMaxIndex() end

---@param arg1 integer
---@return boolean
function RiskLinkPieceMgr:IsContainPiece(arg1) end

function RiskLinkPieceMgr:LoadCfgData() end

---@param arg1 integer
function RiskLinkPieceMgr:RemovePieceData(arg1) end

---@param arg1 integer
function RiskLinkPieceMgr:RemoveRiskLinkCfgData(arg1) end

---@param arg1 integer
function RiskLinkPieceMgr:RemoveRiskLinkCfgDataByID(arg1) end
