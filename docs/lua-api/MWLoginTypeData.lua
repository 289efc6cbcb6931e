---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWLoginTypeData
---@field CurLoginType MWLoginType read-only
---@field m_curLoginType MWLoginType
MWLoginTypeData = {}
