---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgPlotDiaogMgr: IConfigManager
---@field ItemTable table<integer, CfgPlotDiaog[]> read-only
---@field list CfgPlotDiaog[] read-only
---@overload fun(): CfgPlotDiaogMgr
CfgPlotDiaogMgr = {}

---@return boolean
function CfgPlotDiaogMgr:Analyze() end

---@param arg1 integer
---@return CfgPlotDiaog[]?
function CfgPlotDiaogMgr:GetGroup(arg1) end

---@return CfgPlotDiaog[]
function CfgPlotDiaogMgr:GetList() end

---@return CfgPlotDiaogMgr
function CfgPlotDiaogMgr.New() end

---@param arg1 CfgPlotDiaog[]
function CfgPlotDiaogMgr:SetList(arg1) end

---@param arg1? any
---@return CfgPlotDiaog[]?
function CfgPlotDiaogMgr:__index(arg1) end
