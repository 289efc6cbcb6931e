---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ServerListUI: BaseWindow, Component
---@field m_bgImage RawImage?
---@field m_curToggleIdx integer
---@field m_lastServerLbl NBText?
---@field m_lastServerStatusLbl NBText?
---@field m_renderDeep integer
---@field m_serverToggleList ServerToggleItem[]
ServerListUI = {}

---@param arg1 integer
---@return string
function ServerListUI.GetStateName(arg1) end

function ServerListUI:OnClickLastServerBtn() end

---@param arg1 ServerItem
function ServerListUI:OnServerItemClick(arg1) end

function ServerListUI:UpdateBaseInfo() end
