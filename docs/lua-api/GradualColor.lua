---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class GradualColor: Component
GradualColor = {}

---@param arg1 Color
---@param arg2 Color
function GradualColor:ChangeColorLua(arg1, arg2) end
