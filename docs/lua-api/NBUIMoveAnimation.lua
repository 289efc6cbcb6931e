---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBUIMoveAnimation: Component
NBUIMoveAnimation = {}

---@param arg1? fun()
function NBUIMoveAnimation:MoveIn(arg1) end

---@param arg1? fun()
function NBUIMoveAnimation:MoveOut(arg1) end

---@param arg1 number
---@param arg2 number
function NBUIMoveAnimation:OnAlpha(arg1, arg2) end
