---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class WaitWin: BaseWindow, Component
---@field curIndex integer
---@field isEnable boolean
---@field m_DelayClose integer
---@field m_DelayShow integer
---@field playHide boolean
WaitWin = {}

function WaitWin:ImediateShow() end

function WaitWin:PlayImgList() end

---@param arg1 boolean
function WaitWin:Reset(arg1) end

---@param arg1 string
---@param arg2 integer
function WaitWin:Show(arg1, arg2) end
