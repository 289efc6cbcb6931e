---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MessageView: BaseWindow, Component
---@field m_cancelBtn Button?
---@field m_confirmBtn Button?
---@field m_messageText Text?
---@field m_titleText Text?
MessageView = {}

function MessageView:OnCancleClick() end

function MessageView:OnConfirmClick() end
