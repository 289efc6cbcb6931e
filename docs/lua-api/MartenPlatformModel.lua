---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MartenPlatformModel
---@field accEnterData MWAccEnterData read-only
---@field instance MartenPlatformModel static, read-only
---@field loginData MWLoginData read-only
---@field loginHistory MWLoginHistory read-only
---@field loginTypeData MWLoginTypeData read-only
---@field registData MWRegistData read-only
---@field userCenter MWUserCenter read-only
MartenPlatformModel = {}

---@param arg1 string
---@return boolean
function MartenPlatformModel.GetIsNewRegist(arg1) end

---@param arg1 string
---@param arg2 boolean
function MartenPlatformModel.SetIsNewRegist(arg1, arg2) end

---@return string
function MartenPlatformModel.VisitorName() end
