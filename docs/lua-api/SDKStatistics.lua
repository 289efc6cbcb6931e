---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SDKStatistics: Component
---@field isSendSts boolean
---@field strAppid string
---@field strSecret string
---@field strUrl string
---@field stsLog string
---@field stsStore string
SDKStatistics = {}

---@param arg1 string
function SDKStatistics.ClearFile(arg1) end

---@param arg1 string
---@return integer|string
function SDKStatistics.GetFileSize(arg1) end

---@param arg1 string
---@return string[]?
function SDKStatistics.ReadFile(arg1) end

---@param arg1 string
---@param arg2 string
---@param arg3 boolean
function SDKStatistics.SaveFile(arg1, arg2, arg3) end

function SDKStatistics:checkSendMessage() end

---@return StrMessageData
function SDKStatistics:getTopMsgCache() end

---@param arg1 string
---@param arg2 string
---@param arg3 string
function SDKStatistics:init(arg1, arg2, arg3) end

---@return StrMessageData
function SDKStatistics:popTopMsgCache() end

---@param arg1 StrMessageData
function SDKStatistics:pushBackMsgCache(arg1) end

---@param arg1 string
---@param arg2 string
function SDKStatistics:send(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@param arg3 boolean
function SDKStatistics:submitStatistics(arg1, arg2, arg3) end
