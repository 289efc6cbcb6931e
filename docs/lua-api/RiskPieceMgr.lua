---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RiskPieceMgr
---@field CurClickTypeBtn integer
---@field FilePath string read-only
---@field IsNew boolean
---@field curGroupID integer
---@field curOrderID integer
---@field isSavePosition boolean
---@field m_PieceList integer[]
---@field viewList Entity[]
RiskPieceMgr = {}

RiskPieceMgr.FILE_NAME = "[Resources]//Lua//Config//Risk//LfgRiskPiece.lua"
RiskPieceMgr.MAX_PIECE = 49

---@param arg1? RiskCfgData
---@return boolean
function RiskPieceMgr:AddRiskCfgData(arg1) end

---@return boolean
function RiskPieceMgr:CheckPieceEmpty() end

function RiskPieceMgr:ClearRiskCfgData() end

---@param arg1 string
---@param arg2 string
---@param arg3 string
function RiskPieceMgr.CreateFileConfig(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 string
function RiskPieceMgr.DelFileConfig(arg1, arg2) end

function RiskPieceMgr:DestoryAll() end

function RiskPieceMgr:DestoryViewList() end

---@return RiskCfgData[]
function RiskPieceMgr:GetAllRecords() end

---@param arg1 string
---@return string?
function RiskPieceMgr.GetCfgValue(arg1) end

---@return integer[]
function RiskPieceMgr:GetGroups() end

---@return RiskPieceMgr
function RiskPieceMgr.GetInstance() end

---@param arg1 integer
---@return integer[]
function RiskPieceMgr:GetPieceGroup(arg1) end

---@return integer[]
function RiskPieceMgr:GetPieceList() end

---@return string
function RiskPieceMgr:GetPieceListToString() end

---@param arg1 string
---@return Vector2
function RiskPieceMgr:GetPiecePosition(arg1) end

---@param arg1 Entity
---@return PieceRect
function RiskPieceMgr.GetPieceRect(arg1) end

---@param arg1 string
---@return integer[]
function RiskPieceMgr.GetPieceSplice(arg1) end

---@return string
function RiskPieceMgr.GetPlatformFilePath() end

---@param arg1 Transform
---@param arg2 number
---@param arg3 number
---@return Vector3
function RiskPieceMgr.GetRadomPositionByRadius(arg1, arg2, arg3) end

---@param arg1 integer
---@return RiskCfgData[]
function RiskPieceMgr:GetRiskCfgDataByGroup(arg1) end

---@param arg1 integer
---@return RiskCfgData
function RiskPieceMgr:GetRiskCfgDataByID(arg1) end

---@return integer
function RiskPieceMgr:GetRiskCfgDataMaxID() end

---@param arg1 integer
---@return integer
function RiskPieceMgr:GetRiskCfgOrderId(arg1) end

---@param arg1 integer
---@param arg2 integer
---@return RiskCfgData
function RiskPieceMgr:GetRiskCfgPieceData(arg1, arg2) end

function RiskPieceMgr:Init() end

---@return boolean
function RiskPieceMgr:LoadCfgData() end

---@param arg1 string
---@param arg2 string
---@return string[]
function RiskPieceMgr.LoadFileConfig(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
---@return boolean
function RiskPieceMgr:RemoveCfgPieceData(arg1, arg2) end

---@param arg1 integer
---@return boolean
function RiskPieceMgr:RemovePiece(arg1) end

function RiskPieceMgr:ResetAllPiece() end

---@param arg1 integer
---@param arg2 integer
function RiskPieceMgr:SetPiece(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
function RiskPieceMgr:SetPieceGroup(arg1, arg2) end

function RiskPieceMgr:WriteCfgFile() end
