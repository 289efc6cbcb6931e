---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Transport: TDynamicElement
---@field entryInfo CfgLevelEntry? read-only
---@overload fun(arg1: integer, arg2?: CfgLevelEntry): Transport
Transport = {}

---@param arg1 integer
---@return BaseElement?
function Transport.GetByIndex(arg1) end

---@param arg1 integer
---@param arg2? CfgLevelEntry
---@return Transport
function Transport.New(arg1, arg2) end
