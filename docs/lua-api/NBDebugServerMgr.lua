---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBDebugServerMgr
---@field c_platformCfgListHost string read-only
---@field instance NBDebugServerMgr static, read-only
---@field m_CurChooseAbsolutePath any read-only
---@field m_Obj Entity? read-only
---@field m_ToDir string read-only
---@field m_WaitInput boolean read-only
NBDebugServerMgr = {}

NBDebugServerMgr.c_ListName = "platformcfglist.ini"

function NBDebugServerMgr:ClearPlatformConfig() end

function NBDebugServerMgr:DestroyObj() end

---@return string
function NBDebugServerMgr:GetInitCfgText() end

---@param arg1? Entity
---@return Routine|function
function NBDebugServerMgr:Init(arg1) end

---@param arg1 string
function NBDebugServerMgr:OnCgfItemClick(arg1) end

function NBDebugServerMgr:OnSureBtnClick() end

---@param arg1 string
function NBDebugServerMgr:SetCfgText(arg1) end
