---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWLoginInfo
---@field account string
---@field loginStatus MWLoginStatus
---@field loginType MWLoginType
---@field password string
---@field pwType MWPasswordType
---@field serverName string
---@field uid string
---@overload fun(arg1: string, arg2: MWLoginType, arg3: MWLoginStatus, arg4: MWPasswordType, arg5: string, arg6: string, arg7: string): MWLoginInfo
MWLoginInfo = {}

---@param arg1 string
---@param arg2 MWLoginType
---@param arg3 MWLoginStatus
---@param arg4 MWPasswordType
---@param arg5 string
---@param arg6 string
---@param arg7 string
---@return MWLoginInfo
function MWLoginInfo.New(arg1, arg2, arg3, arg4, arg5, arg6, arg7) end

---@param arg1 MWLoginStatus
function MWLoginInfo:SetLoginStatus(arg1) end

---@param arg1 string
function MWLoginInfo:SetPassword(arg1) end

---@param arg1 MWPasswordType
function MWLoginInfo:SetPasswordType(arg1) end

---@param arg1 string
function MWLoginInfo:SetServerName(arg1) end
