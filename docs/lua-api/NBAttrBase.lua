---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBAttrBase: SignalSet
---@overload fun(): NBAttrBase
NBAttrBase = {}

---@param arg1 integer
---@param arg2? fun(arg1: any, arg2: any)
---@overload fun(self: NBAttrBase, arg1?: fun(arg1: integer, arg2: any, arg3: any))
function NBAttrBase:AddListener(arg1, arg2) end

---@param arg1 integer
---@param arg2? any
---@param arg3? any
function NBAttrBase:Dispatch(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2? any
---@return any
function NBAttrBase:Get(arg1, arg2) end

---@param arg1 integer
---@return boolean
function NBAttrBase:Has(arg1) end

---@return NBAttrBase
function NBAttrBase.New() end

---@param arg1 integer
---@param arg2? fun(arg1: any, arg2: any)
---@overload fun(self: NBAttrBase, arg1?: fun(arg1: integer, arg2: any, arg3: any))
function NBAttrBase:RemoveListener(arg1, arg2) end

---@param arg1 integer
---@param arg2? any
function NBAttrBase:Set(arg1, arg2) end
