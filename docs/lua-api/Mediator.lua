---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Mediator
---@field commandMap MediatorMap read-only
---@field view NBView read-only
---@field viewComponet DisplayObject? read-only
---@overload fun(): Mediator
Mediator = {}

---@param arg1 Signal
---@param arg2? fun(...: any)
---@param arg3? boolean
function Mediator:AddSignal(arg1, arg2, arg3) end

---@return Mediator
function Mediator.New() end

function Mediator:OnRegister() end

function Mediator:OnRemove() end

---@param arg1? NBFacade
function Mediator:SetFacade(arg1) end

---@param arg1 DisplayObject
---@overload fun(self: Mediator, arg1: NBView)
function Mediator:SetViewComponet(arg1) end
