---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CoroutineHelper
CoroutineHelper = {}

function CoroutineHelper.ForceStopMainCoroutine() end

function CoroutineHelper.ForceStopPrivateCoroutine() end

---@param arg1 Routine|function
---@param arg2? boolean
---@return RoutineHandle
function CoroutineHelper.StartCoroutine(arg1, arg2) end

---@param arg1? RoutineHandle
function CoroutineHelper.StopCoroutine(arg1) end

---@param arg1 Wait
---@param arg2? fun()
function CoroutineHelper.WaitForCompletion(arg1, arg2) end

---@param arg1 Routine|function
---@param arg2? fun()
function CoroutineHelper.WaitForIEnumerator(arg1, arg2) end

---@param arg1 number
---@param arg2? fun()
function CoroutineHelper.WaitForSeconds(arg1, arg2) end
