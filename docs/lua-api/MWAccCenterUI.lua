---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWAccCenterUI: BaseWindow, Component
---@field accCenterSignal MWAccCenterSignal read-only
---@field m_AccountText NBText?
---@field m_BindingBtn NBButton?
---@field m_ChangeUserBtn NBButton?
---@field m_CloseBtn NBButton?
---@field m_ExitBtn NBButton?
---@field m_NextBtn NBButton?
---@field m_PWInput NBInputField?
---@field m_PWSet Entity?
---@field m_PWShowBtn NBButton?
---@field m_ReturnBtn NBButton?
---@field m_SetPwBtn NBButton?
---@field m_ShowText NBText?
---@field m_Title NBText?
---@field m_User Entity?
---@field m_Visitors Entity?
MWAccCenterUI = {}

function MWAccCenterUI:Layout() end
