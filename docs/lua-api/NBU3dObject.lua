---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBU3dObject
---@field Direction Vector3
---@field GameObject Entity? read-only
---@field IsExist boolean read-only
---@field Layer integer
---@field LocalDirection Vector3
---@field LocalPosition Vector3
---@field Name string
---@field Parent Transform?
---@field Position Vector3
---@field Scale Vector3
---@field TransForm Transform? read-only
---@field Visible boolean
---@overload fun(arg1?: string): NBU3dObject
NBU3dObject = {}

---@param arg1? Entity
---@param arg2? Vector3
---@param arg3? Vector3
function NBU3dObject:AttachGameObject(arg1, arg2, arg3) end

---@param arg1? NBU3dObject
---@param arg2? Vector3
---@param arg3? Vector3
function NBU3dObject:AttachU3dObject(arg1, arg2, arg3) end

---@param arg1? Entity
function NBU3dObject:CopyGameObject(arg1) end

---@param arg1? boolean
function NBU3dObject:Destroy(arg1) end

---@param arg1? Entity
function NBU3dObject:DetachGameObject(arg1) end

---@param arg1? NBU3dObject
function NBU3dObject:DetachU3dObject(arg1) end

---@param arg1? string
---@return NBU3dObject
function NBU3dObject.New(arg1) end

---@param arg1? string
function NBU3dObject:NewGameObject(arg1) end

---@param arg1 Vector3
function NBU3dObject:SetLocalPosition(arg1) end
