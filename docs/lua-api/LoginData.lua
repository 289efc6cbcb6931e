---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class LoginData
---@field LoginStep integer
---@field bAgreeRule boolean
---@field bSwitchAccount boolean
---@field lastServerState integer
---@field luaOpenServerList boolean
---@field openServerList boolean
---@field sdkData SDKData read-only
---@field serviceInfo ServerInfo read-only
---@field szSDKID string
---@field userInfo AccountInfo read-only
LoginData = {}

LoginData.SAVE_ACCOUNT_NAME = "ACCOUNT_NAME"
LoginData.SAVE_MISSION_WORD = "MISSION_WORD"
LoginData.SAVE_SERVER_NAME = "SERVER_NAME"
LoginData.SAVE_SERVER_SHOW_NAME = "SERVER_SHOW_NAME"

---@param arg1 OldAccount
function LoginData:AddOldAccount(arg1) end

function LoginData:ClearOldAccounts() end

---@param arg1 integer
---@return OldAccount
function LoginData:GetOldAccountByIndex(arg1) end

---@return integer
function LoginData:GetOldAccountsCount() end

---@return string?
function LoginData:GetShowAccountName() end

---@return string?
function LoginData:GetShowMissionWord() end

---@return string?
function LoginData:GetShowServerName() end

---@return string?
function LoginData:GetShowServerShowName() end
