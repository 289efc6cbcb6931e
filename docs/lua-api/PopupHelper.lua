---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PopupHelper
PopupHelper = {}

---@param arg1 boolean
function PopupHelper.ChangeClickState(arg1) end

---@param arg1 boolean
---@param arg2 integer
---@param arg3 boolean
function PopupHelper.ChangeClickStateBit(arg1, arg2, arg3) end

---@param arg1 boolean
---@param arg2 integer
---@param arg3 boolean
function PopupHelper.ChangeWaitState(arg1, arg2, arg3) end

---@param arg1 boolean
---@param arg2 integer
---@param arg3 boolean
---@param arg4 integer
---@param arg5 boolean
function PopupHelper.ChangeWaitStateNew(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 integer
---@param arg2 integer
---@return boolean
function PopupHelper.FindDialog(arg1, arg2) end

---@param arg1 string
---@param arg2 Color
---@overload fun(arg1: string)
function PopupHelper.FloatWord(arg1, arg2) end

---@param arg1 integer
---@param arg2 boolean
---@param ... any
function PopupHelper.PopupPanel(arg1, arg2, ...) end

---@param arg1 integer
---@param arg2 boolean
---@param arg3 integer
---@param arg4? fun()
---@return boolean
---@overload fun(arg1: integer, arg2: integer, arg3?: fun()): boolean
---@overload fun(arg1: integer, arg2: boolean, arg3?: fun()): boolean
function PopupHelper.ShowBattleDialog(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@param arg2? fun()
function PopupHelper.ShowBattleDialog1(arg1, arg2) end

---@param arg1 integer
---@param arg2? fun()
---@param ... any
---@return Routine|function
---@overload fun(arg1: string, arg2?: fun(), arg3: PlotExcuteType, ...: any)
---@overload fun(arg1: string, ...: any)
function PopupHelper.ShowBattleTip(arg1, arg2, ...) end

---@param arg1 integer
---@param ... any
---@return Routine|function
---@overload fun(arg1: string, arg2?: fun(), ...: any): Routine|function
function PopupHelper.ShowBattleTipQueue(arg1, ...) end

---@param arg1 string
---@param ... any
---@return Routine|function
function PopupHelper.ShowBattleTipQueueManual(arg1, ...) end

---@param arg1 integer
---@param arg2 boolean
---@param arg3? fun()
---@param arg4 number
---@param arg5 boolean
function PopupHelper.ShowCreateRolePlot(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 integer
function PopupHelper.ShowDuskcrewPlot(arg1) end

---@param arg1 integer
---@return boolean
function PopupHelper.ShowOptionDialog(arg1) end
