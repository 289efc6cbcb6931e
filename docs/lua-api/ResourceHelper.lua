---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ResourceHelper
ResourceHelper = {}

---@param arg1? NBResourceBase
---@return Entity?
function ResourceHelper.Instantiate(arg1) end

---@param arg1? NBResourceManager
---@param arg2 integer
---@param arg3 boolean
---@param arg4? fun(arg1: boolean)
---@return NBResourceBase
function ResourceHelper.Load(arg1, arg2, arg3, arg4) end

---@param arg1? NBResourceManager
---@param arg2 integer
---@param arg3? fun(arg1: Entity?)
function ResourceHelper.LoadAndInstantiate(arg1, arg2, arg3) end

---@param arg1? NBResourceBase
---@param arg2? fun(arg1: Entity?)
function ResourceHelper.LoadAndInstantiateSkipDownLoad(arg1, arg2) end
