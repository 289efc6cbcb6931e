---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class WaitSceneLoadOper: Oper
---@overload fun(): WaitSceneLoadOper
WaitSceneLoadOper = {}

---@return WaitSceneLoadOper
function WaitSceneLoadOper.New() end
