---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWLoginTypeUI: BaseWindow, Component
---@field loginTypeSignal MWLoginTypeSignal read-only
---@field m_CloseBtn NBButton?
---@field m_FacebookBtn NBButton?
---@field m_MailBtn NBButton?
---@field m_PhoneBtn NBButton?
---@field m_RapidBtn NBButton?
---@field m_ReturnBtn NBButton?
MWLoginTypeUI = {}
