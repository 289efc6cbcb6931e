---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class OverseasSDKMgr
---@field country string
---@field curLoginSdkAccount string
---@field curLoginSdkType integer
---@field idAccount integer
---@field instance OverseasSDKMgr static, read-only
---@field lastServer string
OverseasSDKMgr = {}

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 string
function OverseasSDKMgr:OnSdkCheckoutResult(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4? fun(arg1: OverseasBindFB)
function OverseasSDKMgr:SendBindFBAcc(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4? fun(arg1: OverseasBindGoogle)
function OverseasSDKMgr:SendBindGoogleAcc(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2? fun(arg1: OverseasAccBindFBInfo)
function OverseasSDKMgr:SendGetBindFBAcc(arg1, arg2) end

---@param arg1 string
---@param arg2? fun(arg1: OverseasAccBindGoogleInfo)
function OverseasSDKMgr:SendGetBindGoogleAcc(arg1, arg2) end
