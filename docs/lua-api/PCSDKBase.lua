---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PCSDKBase: Component
PCSDKBase = {}

---@param arg1 string
---@param arg2 string
---@return string
function PCSDKBase:CallPlatformMethod(arg1, arg2) end

function PCSDKBase:LoginSuccess() end

---@param arg1 string
---@param arg2 string
---@param arg3 boolean
function PCSDKBase:Statistics(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 string
function PCSDKBase:charge(arg1, arg2) end

function PCSDKBase:init() end

function PCSDKBase:initSdk() end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 string
---@param arg5 string
function PCSDKBase:initStatistics(arg1, arg2, arg3, arg4, arg5) end

function PCSDKBase:login() end

function PCSDKBase:logout() end

---@param arg1 string
---@param arg2 string
---@param arg3 boolean
---@param arg4 boolean
function PCSDKBase:mrStatistics(arg1, arg2, arg3, arg4) end

function PCSDKBase:switchAccount() end
