---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class WindowOper: Oper
---@overload fun(): WindowOper
WindowOper = {}

---@return WindowOper
function WindowOper.New() end
