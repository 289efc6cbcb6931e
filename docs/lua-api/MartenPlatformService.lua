---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MartenPlatformService
---@field Instance MartenPlatformService static, read-only
---@field LoginCooldown integer static, read-only
---@field loginWaiter MWWaiter read-only
MartenPlatformService = {}

---@param arg1 MWVisitorBind_Mail
---@param arg2? fun(arg1: string, arg2: MWWebResponse)
function MartenPlatformService:SendBindMail_Visitor(arg1, arg2) end

---@param arg1 MWCode_Mail
---@param arg2? fun(arg1: string, arg2: MWWebResponse)
function MartenPlatformService:SendGetMailCode(arg1, arg2) end

---@param arg1 MWPhoneVerificationCodeData
---@param arg2? fun(arg1: string, arg2: MWWebResponse)
function MartenPlatformService:SendGetVerificationCode_phone(arg1, arg2) end

---@param arg1 MWMailIsRegist
---@param arg2? fun(arg1: string, arg2: MWWebResponse)
function MartenPlatformService:SendIsMailRegist(arg1, arg2) end

---@param arg1 MWPhoneIsRegist
---@param arg2? fun(arg1: string, arg2: MWWebResponse)
function MartenPlatformService:SendIsRegist_Phone(arg1, arg2) end

---@param arg1 MWUserLogin
---@param arg2? fun(arg1: string, arg2: MWWebResponse)
function MartenPlatformService:SendLogin_User(arg1, arg2) end

---@param arg1 MWVisitorLogin
---@param arg2? fun(arg1: string, arg2: MWWebResponse)
---@param arg3 boolean
function MartenPlatformService:SendLogin_Visitor(arg1, arg2, arg3) end

---@param arg1 MWSetPassword
---@param arg2? fun(arg1: string, arg2: MWWebResponse)
function MartenPlatformService:SendSetPassword(arg1, arg2) end

---@param arg1 MWUserRegist
---@param arg2? fun(arg1: string, arg2: MWWebResponse)
function MartenPlatformService:SendUserRegist(arg1, arg2) end
