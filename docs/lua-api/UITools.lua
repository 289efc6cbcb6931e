---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class UITools
UITools = {}

---@param arg1 Entity
---@param arg2 string
---@return Entity
---@overload fun(arg1?: Entity, arg2?: Entity, arg3: boolean)
function UITools.addChild(arg1, arg2) end
