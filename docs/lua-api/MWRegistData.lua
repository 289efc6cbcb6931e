---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWRegistData
---@field mailCode string
---@field mailCodeNextTime integer
---@field phoneCode string
---@field phoneCodeNextTime integer
MWRegistData = {}

function MWRegistData:ClearPhoneCodeWaitTime() end

---@return integer
function MWRegistData:GetMailCodeWaitTime() end

---@return integer
function MWRegistData:GetPhoneCodeWaitTime() end

function MWRegistData:ResetMailCodeGetTime() end

function MWRegistData:ResetPhoneCodeGetTime() end

---@param arg1 string
function MWRegistData:SetMailCode(arg1) end

---@param arg1 string
function MWRegistData:SetPhoneCode(arg1) end
