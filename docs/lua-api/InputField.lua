---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class InputField: Widget, Component
---@field HasFocus boolean read-only
---@field text string
InputField = {}

---@param arg1? fun(arg1: string)
function InputField:AddChangeListener(arg1) end

---@param arg1? fun(arg1: string)
function InputField:AddEndEditListener(arg1) end

---@param arg1? fun(arg1: string)
function InputField:RemoveChangeListener(arg1) end

---@param arg1? fun(arg1: string)
function InputField:RemoveEndEditListener(arg1) end
