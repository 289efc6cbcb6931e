---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class LogControlGUI: Component
---@field IsShowAllBtn boolean
---@field IsShowBattleGrid boolean
---@field instance LogControlGUI? static, read-only
LogControlGUI = {}
