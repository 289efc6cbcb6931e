---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class UI3dObjectCanvas
---@field Count integer|string static
---@field m_cam Camera? read-only
---@field m_camData UI3dObjectCameraData read-only
---@field m_mainGo Entity? read-only
---@field m_objectData SingleUI3dObjectData[] read-only
---@field m_objectNode Entity? read-only
---@overload fun(arg1: UI3dObjectCameraData): UI3dObjectCanvas
UI3dObjectCanvas = {}

---@param arg1 boolean
---@param arg2 UI3dObjectType
function UI3dObjectCanvas:ActiveAllObject(arg1, arg2) end

---@param arg1 number
---@param arg2? NBU3dObject
---@param arg3 SingleUI3dObjectData
function UI3dObjectCanvas:AdaptCameraSize(arg1, arg2, arg3) end

---@param arg1 SingleUI3dObjectData
---@return NBU3dObject
function UI3dObjectCanvas:AddSingleObject(arg1) end

function UI3dObjectCanvas:Destroy() end

---@param arg1 SingleUI3dObjectData
---@return NBU3dObject
function UI3dObjectCanvas:GetNBU3dObject(arg1) end

---@param arg1 string
---@return SingleUI3dObjectData
function UI3dObjectCanvas:GetSingleObjectData(arg1) end

---@param arg1 UI3dObjectCameraData
function UI3dObjectCanvas:Init(arg1) end

---@param arg1 EUIAnchor
function UI3dObjectCanvas:InitAnchor(arg1) end

---@param arg1 UI3dObjectCameraData
---@return UI3dObjectCanvas
function UI3dObjectCanvas.New(arg1) end

function UI3dObjectCanvas:RemoveAllObject() end

---@param arg1 SingleUI3dObjectData
function UI3dObjectCanvas:RemoveSingleObject(arg1) end

---@param arg1 UI3dObjectType
function UI3dObjectCanvas:RemoveTypeObject(arg1) end

---@param arg1 UI3dObjectCameraData
function UI3dObjectCanvas:SetCamera(arg1) end

---@param arg1? Transform
function UI3dObjectCanvas:SetParent(arg1) end

---@param arg1 number
function UI3dObjectCanvas:SetScale(arg1) end

---@param arg1 SingleUI3dObjectData
---@param arg2 boolean
function UI3dObjectCanvas:SetSingleObjectActive(arg1, arg2) end

---@param arg1 integer
---@param arg2 Vector3
---@param arg3 integer
---@param arg4 number
---@param arg5 NBU3dModel
---@return NBU3dModel
function UI3dObjectCanvas:ShowMonut(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 number
---@return number
function UI3dObjectCanvas.UICameraToCanvasScale(arg1) end

---@param arg1 EUIAnchor
---@return Transform?
function UI3dObjectCanvas:m_anchorObject(arg1) end
