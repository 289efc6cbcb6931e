---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBSceneInfo
---@field ID integer
---@field name string
---@field resID integer
---@field typeID integer
---@overload fun(arg1: integer, arg2: integer, arg3: integer, arg4?: string): NBSceneInfo
NBSceneInfo = {}

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@param arg4? string
---@return NBSceneInfo
function NBSceneInfo.New(arg1, arg2, arg3, arg4) end
