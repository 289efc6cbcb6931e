---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class UICell
---@field addLayer DisplayObjectContainer?
---@field data any
---@field isShow boolean
---@field ui BaseWindow?
UICell = {}

function UICell:Close() end

function UICell:Open() end

---@param arg1 integer
function UICell:OpenAt(arg1) end

function UICell:RefreshWindows() end
