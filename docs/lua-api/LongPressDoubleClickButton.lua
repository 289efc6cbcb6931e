---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class LongPressDoubleClickButton: NBButton, Component
---@field OnClickDown fun(arg1: any)
---@field OnClickUp fun(arg1: any)
---@field OnDoubleClick fun(arg1: any)
---@field OnGuideDoubleClick fun()
---@field OnLongGuidePress fun()
---@field OnLongPress fun(arg1: any, arg2: boolean)
LongPressDoubleClickButton = {}

---@param arg1? fun(arg1: any)
---@param arg2? any
function LongPressDoubleClickButton:SetClickDownFunc(arg1, arg2) end

---@param arg1? fun(arg1: any)
---@param arg2? any
function LongPressDoubleClickButton:SetClickUpFunc(arg1, arg2) end

---@param arg1? fun(arg1: any)
---@param arg2? any
function LongPressDoubleClickButton:SetDoubleClickFunc(arg1, arg2) end

---@param arg1? fun(arg1: any, arg2: boolean)
---@param arg2? any
---@param arg3 boolean
---@param arg4 number
function LongPressDoubleClickButton:SetLongPressFunc(arg1, arg2, arg3, arg4) end

---@param arg1 number
function LongPressDoubleClickButton:SetLongPressTime(arg1) end
