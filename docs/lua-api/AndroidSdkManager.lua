---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class AndroidSdkManager: PlatformSdkManager, Component
---@field bInBackground boolean
AndroidSdkManager = {}

AndroidSdkManager.strMRBaseClass = "com.marten.base.MRBase"
AndroidSdkManager.strSdkManagerClass = "com.marten.u3d.SdkManager"

---@param arg1 string
function AndroidSdkManager:SelectPictureCall(arg1) end

---@param arg1 string
function AndroidSdkManager:SystemMessageCall(arg1) end

---@param arg1 string
function AndroidSdkManager:onAdsResult(arg1) end

---@param arg1 string
function AndroidSdkManager:onChatVerifyCallback(arg1) end

---@param arg1 string
function AndroidSdkManager:onFacebookLoginResult(arg1) end

---@param arg1 string
function AndroidSdkManager:onInitResult(arg1) end

---@param arg1 string
function AndroidSdkManager:onLoginResult(arg1) end

---@param arg1 string
function AndroidSdkManager:onLogoutResult(arg1) end

---@param arg1 string
function AndroidSdkManager:onPushCallback(arg1) end

---@param arg1 string
function AndroidSdkManager:onThirsdPayLog(arg1) end

---@param arg1 string
function AndroidSdkManager:onUnreadChatGM(arg1) end
