---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Object
---@field InstanceId integer read-only
Object = {}

---@param arg1? number
function Object:Destroy(arg1) end

function Object:DestroyNow() end
