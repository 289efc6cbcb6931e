---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBUIRotateScale: Component
NBUIRotateScale = {}

---@param arg1? fun()
function NBUIRotateScale:Hide(arg1) end

---@param arg1 number
---@param arg2 number
function NBUIRotateScale:OnAlpha(arg1, arg2) end

function NBUIRotateScale:OnPunch() end

---@param arg1 Vector3
---@param arg2 Vector3
---@param arg3? fun()
function NBUIRotateScale:OnRotate(arg1, arg2, arg3) end

---@param arg1 number
---@param arg2 number
function NBUIRotateScale:OnScale(arg1, arg2) end

function NBUIRotateScale:Reset() end

---@param arg1? fun()
function NBUIRotateScale:Show(arg1) end
