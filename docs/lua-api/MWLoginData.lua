---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWLoginData
---@field CurPasswordType MWPasswordType read-only
---@field m_curPasswordType MWPasswordType
---@field mailCodeWaiter MWWaiter read-only
---@field phoneCodeWaiter MWWaiter read-only
MWLoginData = {}
