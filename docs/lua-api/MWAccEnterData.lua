---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWAccEnterData
---@field mailNum string read-only
---@field phoneNum string read-only
MWAccEnterData = {}

---@param arg1 string
function MWAccEnterData:SetMailNum(arg1) end

---@param arg1 string
function MWAccEnterData:SetPhoneNum(arg1) end
