---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWBindUI: BaseWindow, Component
---@field bindSignal MWBindSignal read-only
---@field m_BindBtn NBButton?
---@field m_CloseBtn NBButton?
---@field m_MailRegisterBtn NBButton?
---@field m_PWInput NBInputField?
---@field m_eMailInput NBInputField?
MWBindUI = {}
