---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWAccountEnterUI: BaseWindow, Component
---@field accountEnterSignals MWAccountEnterSignals read-only
---@field m_Grid Entity?
---@field m_autoMailType string[] read-only
---@field m_closeBtn NBButton?
---@field m_eMailInput NBInputField?
---@field m_eMailItem NBButton?
---@field m_eMailNextBtn NBButton?
---@field m_phoneInput NBInputField?
---@field m_phoneNextBtn NBButton?
---@field m_returnBtn NBButton?
---@field mail Entity?
---@field phone Entity?
MWAccountEnterUI = {}
