---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgStringMgr: IConfigManager
---@field ItemTable table<integer, CfgString?> read-only
---@field list CfgString[] read-only
---@overload fun(): CfgStringMgr
CfgStringMgr = {}

---@return boolean
function CfgStringMgr:Analyze() end

---@param arg1 integer
---@return CfgString?
function CfgStringMgr:GetConfig(arg1) end

---@return CfgString[]
function CfgStringMgr:GetList() end

---@param arg1 integer
---@return boolean
function CfgStringMgr:Has(arg1) end

---@return CfgStringMgr
function CfgStringMgr.New() end

---@param arg1 CfgString[]
function CfgStringMgr:SetList(arg1) end

---@param arg1? any
---@return CfgString?
function CfgStringMgr:__index(arg1) end
