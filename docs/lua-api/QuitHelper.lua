---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class QuitHelper
---@field IsWantsToQuit boolean static
QuitHelper = {}

---@return boolean
function QuitHelper.WantsToQuit() end
