---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBObjectContainer: Component
NBObjectContainer = {}

---@param arg1 integer
---@param arg2 string
---@param arg3 string
---@return Component?
function NBObjectContainer:GetChildComponent(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 string
---@return Entity?
function NBObjectContainer:GetChildObj(arg1, arg2) end

---@param arg1 integer
---@param arg2 string
---@return Component?
function NBObjectContainer:GetComponent(arg1, arg2) end

---@param arg1 integer
---@return Entity?
function NBObjectContainer:GetObj(arg1) end

---@param arg1 integer
---@return Entity?
function NBObjectContainer:GetPrefabObj(arg1) end
