---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBActionGroup: IAction
---@overload fun(): NBActionGroup
NBActionGroup = {}

---@param arg1 IAction
---@return NBActionGroup
function NBActionGroup:Add(arg1) end

---@return NBActionGroup
function NBActionGroup.New() end
