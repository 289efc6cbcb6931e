---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RiskLinkData: Component
---@field angles number
RiskLinkData = {}

function RiskLinkData:CleanLink() end

---@return string
function RiskLinkData:GetLinkStr() end

---@return integer[]
function RiskLinkData:GetLinks() end

---@param arg1 integer[]
function RiskLinkData:SetLinks(arg1) end
