---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MessageViewData
---@field CancelCallback fun()
---@field ConfirmCallback fun()
---@field DefautHeight integer
---@field DefautWidth integer
---@field IsCancel boolean
---@field IsClose boolean
---@field IsConfirm boolean
---@field Message string
---@field Title string
---@overload fun(arg1: string, arg2: string, arg3: boolean, arg4: boolean, arg5?: fun(), arg6?: fun()): MessageViewData
---@overload fun(arg1: string, arg2: string, arg3: boolean, arg4: boolean, arg5: boolean, arg6?: fun(), arg7?: fun()): MessageViewData
MessageViewData = {}

---@param arg1 string
---@param arg2 string
---@param arg3 boolean
---@param arg4 boolean
---@param arg5? fun()
---@param arg6? fun()
---@return MessageViewData
---@overload fun(arg1: string, arg2: string, arg3: boolean, arg4: boolean, arg5: boolean, arg6?: fun(), arg7?: fun()): MessageViewData
function MessageViewData.New(arg1, arg2, arg3, arg4, arg5, arg6) end
