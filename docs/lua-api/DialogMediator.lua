---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class DialogMediator: Mediator
DialogMediator = {}

---@param arg1 integer
---@param arg2 boolean
function DialogMediator:AddToPool(arg1, arg2) end

---@param arg1 boolean
function DialogMediator:Finish(arg1) end

function DialogMediator:Pause() end

function DialogMediator:Resume() end

function DialogMediator:UnloadRes() end

---@return boolean
function DialogMediator:WriterState() end
