---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ScreenShotMgr
---@field instance ScreenShotMgr static, read-only
---@field m_savePath string
---@field m_shotDone fun(arg1: string)
ScreenShotMgr = {}

---@param arg1 string
---@param arg2? fun(arg1: string)
function ScreenShotMgr:CaptureScreen(arg1, arg2) end
