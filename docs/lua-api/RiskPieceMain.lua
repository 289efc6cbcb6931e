---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RiskPieceMain: Component
---@field CountTime integer
---@field MAX_PIECE_NUM integer static, read-only
---@field RadiusX number static, read-only
---@field RadiusY number static, read-only
---@field ShowCountTime integer
---@field curGroupID integer
---@field curOrderID integer
---@field mPreState StateType
---@field mStateType StateType
RiskPieceMain = {}

---@param arg1 StateType
function RiskPieceMain:ChangeStateBtn(arg1) end

function RiskPieceMain:DoDell() end

function RiskPieceMain:DoSaveClose() end

function RiskPieceMain:DoSaveFile() end

---@param arg1? RiskCfgData
function RiskPieceMain:DoSavePosition(arg1) end

function RiskPieceMain:OnInitLoad() end

function RiskPieceMain:OnSavePos() end

function RiskPieceMain:OpenDell() end

---@param arg1 string
function RiskPieceMain:PopMsgInfo(arg1) end

---@return boolean
function RiskPieceMain:SaveLua() end

function RiskPieceMain:SaveToFile() end

---@param arg1 number
function RiskPieceMain:ShowLoading(arg1) end

function RiskPieceMain:onChageValueSet() end

function RiskPieceMain:onCreate() end

function RiskPieceMain:onEdit() end

function RiskPieceMain:onOpen() end

---@param arg1 integer
function RiskPieceMain:onPieceTypeBtnClick(arg1) end

function RiskPieceMain:onSave() end

function RiskPieceMain:onSaveAs() end

function RiskPieceMain:onView() end
