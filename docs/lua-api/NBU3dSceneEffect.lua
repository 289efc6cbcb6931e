---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBU3dSceneEffect: NBU3dEffect
---@field isUseSceneCamera boolean
---@overload fun(arg1: integer): NBU3dSceneEffect
NBU3dSceneEffect = {}

---@param arg1 integer
---@return NBU3dSceneEffect
function NBU3dSceneEffect.New(arg1) end
