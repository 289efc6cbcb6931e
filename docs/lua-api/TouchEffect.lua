---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class TouchEffect: Component
TouchEffect = {}

---@param arg1 Vector2
function TouchEffect:Play(arg1) end
