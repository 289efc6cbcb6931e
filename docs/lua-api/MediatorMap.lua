---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MediatorMap
---@field facade NBFacade read-only
MediatorMap = {}

---@param arg1 Mediator
---@param arg2 DisplayObject
---@overload fun(self: MediatorMap, arg1: Mediator, arg2: NBView)
function MediatorMap:AddMap(arg1, arg2) end

---@param arg1 DisplayObject
---@overload fun(self: MediatorMap, arg1: NBView)
function MediatorMap:UnMap(arg1) end

function MediatorMap:UnMapAll() end
