---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MessageFlow: BaseWindow, Component
---@field m_canvas WidgetGroup?
---@field m_content Text?
MessageFlow = {}

function MessageFlow:OnAlpha() end

function MessageFlow:PlayAni() end

---@param arg1? any
function MessageFlow:Show(arg1) end
