---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class WaitMsgManager
WaitMsgManager = {}

---@return number
function WaitMsgManager:GetCurRate() end

---@return boolean
function WaitMsgManager:GetFlag() end

---@return boolean
function WaitMsgManager:GetIsFinish() end

---@return string
function WaitMsgManager:GetProcessText() end

---@return integer
function WaitMsgManager:GetProcessType() end

---@return integer
function WaitMsgManager:GetWillLoadSceneID() end

---@param arg1 boolean
---@param arg2 integer
function WaitMsgManager:Hide(arg1, arg2) end

---@param arg1 integer
---@overload fun(self: WaitMsgManager, arg1: integer, arg2: integer)
function WaitMsgManager:Show(arg1) end

---@param arg1 integer
---@param arg2 integer
function WaitMsgManager:ShowReconnect(arg1, arg2) end
