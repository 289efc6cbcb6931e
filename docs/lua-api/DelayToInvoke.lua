---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class DelayToInvoke
DelayToInvoke = {}

---@param arg1? fun()
---@param arg2 number
---@return Routine|function
function DelayToInvoke.DelayToInvokeDo(arg1, arg2) end

---@param arg1? fun(arg1: NetPacket)
---@param arg2 NetPacket
---@param arg3 number
---@return Routine|function
function DelayToInvoke.DelayToInvokeDo1(arg1, arg2, arg3) end
