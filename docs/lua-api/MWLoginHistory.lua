---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWLoginHistory
---@field m_isXMLLoad boolean read-only
MWLoginHistory = {}

---@param arg1 MWLoginInfo
function MWLoginHistory:AddUser(arg1) end

function MWLoginHistory:ExitLastUser() end

---@return integer|string
function MWLoginHistory:GetHistoryCount() end

---@return MWLoginInfo
function MWLoginHistory:GetLastUser() end

function MWLoginHistory:Record() end

---@param arg1 string
function MWLoginHistory:RemoveUser(arg1) end
