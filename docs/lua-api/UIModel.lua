---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class UIModel
---@field m_ObjectModel NBU3dModel
---@overload fun(): UIModel
UIModel = {}

---@param arg1 NBU3dModel
---@return boolean
function UIModel:Init(arg1) end

---@return UIModel
function UIModel.New() end

---@param arg1 NBU3dModel
function UIModel:SetObjectModel(arg1) end

---@param arg1? Transform
---@param arg2 Vector3
function UIModel:SetPosition(arg1, arg2) end

function UIModel:SetRotationL() end

function UIModel:SetRotationR() end

---@param arg1 Vector3
function UIModel:SetScale(arg1) end
