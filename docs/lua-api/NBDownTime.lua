---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBDownTime: Component
---@field delay integer
---@field disableStopTime boolean
---@field initTimeStarted boolean
---@field m_CountTime integer
---@field m_content string read-only
---@field m_format string
---@field nbText Text?
---@field onCompleteFunc fun()
---@field onLoopFunc fun(arg1: integer)
---@field recordTimeSpan number
---@field repeatCount integer
---@field timerName string
NBDownTime = {}

---@param arg1 integer
---@param arg2 integer
---@param arg3? fun(arg1: integer)
---@param arg4? fun()
---@param arg5 boolean
---@param arg6 string
function NBDownTime:InitDownTime(arg1, arg2, arg3, arg4, arg5, arg6) end

---@param arg1 string
function NBDownTime:SetTimeText(arg1) end

---@param arg1 integer
---@param arg2 integer
function NBDownTime:StartTime(arg1, arg2) end
