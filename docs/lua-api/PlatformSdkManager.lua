---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PlatformSdkManager: Component
---@field AppFocus boolean read-only
---@field AppPause boolean read-only
---@field IsSDKInit boolean read-only
---@field IsSDKInitDone boolean read-only
---@field SDKInitResult integer read-only
---@field selPicDele fun(arg1: string)
---@field showSysMsgDele fun(arg1: string)
PlatformSdkManager = {}

---@param arg1 string
---@param arg2 string
---@return string
function PlatformSdkManager:CallPlatformMethod(arg1, arg2) end

---@param arg1 string
function PlatformSdkManager:CopyTextToClipboard(arg1) end

function PlatformSdkManager:DoQuit() end

function PlatformSdkManager:DoRestart() end

function PlatformSdkManager:FacebookLogin() end

---@return string
function PlatformSdkManager:GetAppKey() end

---@return string
function PlatformSdkManager:GetAppName() end

---@return string
function PlatformSdkManager:GetChannelID() end

---@return integer
function PlatformSdkManager:GetClientVer() end

---@return string
function PlatformSdkManager:GetDeviceModel() end

---@return string
function PlatformSdkManager:GetFenbaoId() end

---@return string
function PlatformSdkManager:GetGameId() end

---@param arg1 string
---@return string
function PlatformSdkManager:GetMD5(arg1) end

---@return string
function PlatformSdkManager:GetMac() end

---@return string
function PlatformSdkManager:GetObbPath() end

---@return PlatformSdkManager.PerformsInfo
function PlatformSdkManager:GetPerformsInfo() end

---@return SDKType
function PlatformSdkManager:GetSDKType() end

---@return string
function PlatformSdkManager:GetSdkManagerName() end

---@return SoundRecorder
function PlatformSdkManager:GetSoundRecorder() end

---@return string
function PlatformSdkManager:GetSysDefaultLanguage() end

---@return string
function PlatformSdkManager:GetTextFromClipboard() end

---@return Routine|function
function PlatformSdkManager:Init() end

function PlatformSdkManager:InitSdk() end

---@param arg1 string
function PlatformSdkManager:InstallApk(arg1) end

---@return boolean
function PlatformSdkManager:IsCmwap() end

---@return boolean
function PlatformSdkManager:IsRunBackground() end

---@return boolean
function PlatformSdkManager:JudgeOfficialPackage() end

---@param arg1 string
function PlatformSdkManager:LoadADVideo(arg1) end

---@param arg1 string
function PlatformSdkManager:LoadIronSource(arg1) end

function PlatformSdkManager:LoginSdk() end

function PlatformSdkManager:LoginSuccess() end

function PlatformSdkManager:LogoutSDK() end

---@param arg1 string
function PlatformSdkManager:OfficialQuietLogin(arg1) end

function PlatformSdkManager:OnExit() end

---@param arg1 boolean
---@param arg2 string
---@param arg3 string
---@param arg4 integer
function PlatformSdkManager:OnLogin(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 string
function PlatformSdkManager:OnLoginAccServerSuccess(arg1, arg2) end

---@param arg1 string
function PlatformSdkManager:OpenUrl(arg1) end

---@param arg1 number
---@param arg2 string
function PlatformSdkManager:PaySDK(arg1, arg2) end

---@param arg1 string
function PlatformSdkManager:PlayADVideo(arg1) end

---@param arg1 string
function PlatformSdkManager:PlayIronSource(arg1) end

---@param arg1? fun(arg1: string)
function PlatformSdkManager:SelectPicture(arg1) end

---@param arg1 integer
---@param arg2 string
function PlatformSdkManager:SendFastLoginToken(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 string
function PlatformSdkManager:SetExitShowText(arg1, arg2, arg3, arg4) end

---@param arg1 boolean
function PlatformSdkManager:ShowQuartoAccMgr(arg1) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4? fun(arg1: string)
function PlatformSdkManager:ShowSystemMessage(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@param arg2 string
---@return Routine|function
function PlatformSdkManager:StartSendFastLoginToken(arg1, arg2) end

function PlatformSdkManager:SwitchAccount() end

---@param arg1 string
function PlatformSdkManager:SwitchAccountWithParam(arg1) end

---@param arg1 string
function PlatformSdkManager:checkoutSdkAccount(arg1) end

---@param arg1 string
function PlatformSdkManager:doInitShare(arg1) end

---@param arg1 string
function PlatformSdkManager:doShare(arg1) end

---@return string
function PlatformSdkManager:getPackageName() end

function PlatformSdkManager:mrInitStatistics() end

---@param arg1 string
---@param arg2 table<string, string>
---@param arg3 boolean
---@overload fun(self: PlatformSdkManager, arg1: string, arg2: string, arg3: boolean)
function PlatformSdkManager:mrStatistics(arg1, arg2, arg3) end

function PlatformSdkManager:onDestroy() end

function PlatformSdkManager:onPause() end

function PlatformSdkManager:onRestart() end

function PlatformSdkManager:onResume() end

---@param arg1 string
function PlatformSdkManager:onSdkCheckoutResult(arg1) end

---@param arg1 string
function PlatformSdkManager:onSdkLoginInfo(arg1) end

---@param arg1 string
function PlatformSdkManager:onSoundRecorderFinish(arg1) end

function PlatformSdkManager:onStart() end

function PlatformSdkManager:onStop() end

---@param arg1 string
---@param arg2 table<string, string>
---@param arg3 boolean
---@overload fun(self: PlatformSdkManager, arg1: string, arg2: string, arg3: boolean)
function PlatformSdkManager:thirdSDKStatistics(arg1, arg2, arg3) end
