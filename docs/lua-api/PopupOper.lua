---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PopupOper: Oper
---@overload fun(arg1?: DisplayObject, arg2?: DisplayObject, arg3: boolean, arg4: string): PopupOper
PopupOper = {}

---@param arg1? DisplayObject
---@param arg2? DisplayObject
---@param arg3 boolean
---@param arg4 string
---@return PopupOper
function PopupOper.New(arg1, arg2, arg3, arg4) end
