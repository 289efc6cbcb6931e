---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RiskLinkPieceMain: Component
RiskLinkPieceMain = {}

---@param arg1 StateType
function RiskLinkPieceMain:ChangeStateBtn(arg1) end

function RiskLinkPieceMain:CleanContent() end

function RiskLinkPieceMain:DoSaveClose() end

function RiskLinkPieceMain:DoSaveFile() end

function RiskLinkPieceMain:OpenDell() end

---@param arg1 string
function RiskLinkPieceMain:PopMsgInfo(arg1) end

---@return boolean
function RiskLinkPieceMain:SaveToCfgFile() end

---@param arg1 number
function RiskLinkPieceMain:ShowLoading(arg1) end

---@param arg1 integer
function RiskLinkPieceMain:onChageValueSet(arg1) end

function RiskLinkPieceMain:onCreate() end

function RiskLinkPieceMain:onEdit() end

function RiskLinkPieceMain:onOpen() end

function RiskLinkPieceMain:onSave() end

function RiskLinkPieceMain:onSaveAs() end

function RiskLinkPieceMain:onView() end
