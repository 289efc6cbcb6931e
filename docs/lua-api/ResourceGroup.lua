---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ResourceGroup
---@overload fun(): ResourceGroup
ResourceGroup = {}

---@param arg1 NBResourceManager
---@param arg2 integer
function ResourceGroup:Add(arg1, arg2) end

---@param arg1 NBResourceManager
---@param arg2 integer
function ResourceGroup:AddFirst(arg1, arg2) end

function ResourceGroup:Clear() end

function ResourceGroup:Load() end

---@param arg1 boolean
---@return Routine|function
function ResourceGroup:LoadAndWait(arg1) end

---@return ResourceGroup
function ResourceGroup.New() end
