---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class TimeHelper
TimeHelper = {}

---@param arg1 integer
---@param arg2 integer
---@return boolean
function TimeHelper.Compare(arg1, arg2) end

---@return integer|string
function TimeHelper.GetClientTimeMs() end

---@param arg1 integer
---@return DateTime
function TimeHelper.GetTime(arg1) end

---@param arg1 DateTime
---@return string
function TimeHelper.GetTimeLast(arg1) end

---@return DateTime
function TimeHelper.GetTimeNow() end
