---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Entity: Object
---@field Children Entity[] read-only
---@field Components Component[] read-only
---@field IsActive boolean read-only
---@field IsActiveSelf boolean read-only
---@field Layer integer
---@field Name string
---@field Parent Entity? read-only
---@field Path string read-only
---@field Root Entity read-only
---@field SiblingIndex integer
---@field Tag string
---@field Transform Transform read-only
---@overload fun(arg1?: string, arg2?: Entity): Entity
Entity = {}

---@param arg1 string
---@return Component
function Entity:AddComponent(arg1) end

---@param arg1? Entity
---@return Entity
function Entity:Copy(arg1) end

---@param arg1 Vector3
---@param arg2 Quaternion
---@param arg3? Entity
---@return Entity
function Entity:CopyAt(arg1, arg2, arg3) end

---@param arg1 string
---@return Entity?
function Entity.Find(arg1) end

---@param arg1 string
---@return Entity?
function Entity:FindChild(arg1) end

---@param arg1 string
---@return Component?
function Entity:GetComponent(arg1) end

---@param arg1 string
---@param arg2? boolean
---@return Component?
function Entity:GetComponentInChildren(arg1, arg2) end

---@param arg1 string
---@return Component?
function Entity:GetComponentInParent(arg1) end

---@param arg1 string
---@param arg2? boolean
---@return Component[]
function Entity:GetComponentsInChildren(arg1, arg2) end

---@param arg1 string
---@return Component
function Entity:GetOrAddComponent(arg1) end

---@param arg1 Entity
---@return boolean
function Entity:IsWithin(arg1) end

function Entity:KeepAcrossLevels() end

---@param arg1? string
---@param arg2? Entity
---@return Entity
function Entity.New(arg1, arg2) end

---@return Entity[]
function Entity.Roots() end

---@param arg1 boolean
function Entity:SetActive(arg1) end

---@param arg1? Entity
---@param arg2? KeepPose
function Entity:SetParent(arg1, arg2) end

---@return string
function Entity:ToString() end
