---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RiskLinkCfgData
---@field Content string
---@field ID integer
---@field PieceArr string[]
---@field PieceLink string
---@field Pieces string
---@field eventID integer
---@field groupID integer
---@field times integer
---@overload fun(): RiskLinkCfgData
RiskLinkCfgData = {}

---@param arg1 integer
---@return integer[]
function RiskLinkCfgData:LinksOf(arg1) end

---@return RiskLinkCfgData
function RiskLinkCfgData.New() end

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@param arg4 integer
---@param arg5 string
---@param arg6 string
---@param arg7 string
function RiskLinkCfgData:SetLinkCfgData(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end
