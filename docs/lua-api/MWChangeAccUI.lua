---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWChangeAccUI: BaseWindow, Component
---@field SelectedAccount string? read-only
---@field changeAccSignal ChangeAccSignal read-only
---@field m_ChangeUserBtn NBButton?
---@field m_DropDownBtn NBButton?
---@field m_Grid Entity?
---@field m_LoginBtn NBButton?
---@field m_UserItem NBButton?
---@field m_UserList NBScrollRect?
---@field m_UserName NBText?
MWChangeAccUI = {}

function MWChangeAccUI:BuildList() end

---@param arg1 string
function MWChangeAccUI:Delete(arg1) end

---@param arg1 string
function MWChangeAccUI:Select(arg1) end

function MWChangeAccUI:ToggleList() end
