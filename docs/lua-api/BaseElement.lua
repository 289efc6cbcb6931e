---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class BaseElement: NBU3dObject
---@field Appear Signal read-only, dispatches (BaseElement)
---@field ClickListenerObj BehaviourListener read-only
---@field Data any
---@field DisAppear Signal read-only, dispatches (BaseElement)
---@field HeadFace DisplayObject?
---@field ID integer
---@field NBScene NBScene? read-only
---@field TriggerListener TriggerListener read-only
---@field Type integer read-only
---@field VisibleBody boolean
---@field VisibleHead boolean
---@field VisibleHeadScene boolean
---@field visibleBodySignal Signal read-only, dispatches (boolean)
---@field visibleHeadSceneSignal Signal read-only, dispatches (boolean)
---@field visibleHeadSignal Signal read-only, dispatches (boolean)
---@overload fun(arg1: integer, arg2?: NBScene, arg3?: string): BaseElement
BaseElement = {}

function BaseElement:AddToStage() end

function BaseElement:Breathe() end

---@return Transform?
function BaseElement:GetCameraTarget() end

---@param arg1 integer
---@param arg2? NBScene
---@param arg3? string
---@return BaseElement
function BaseElement.New(arg1, arg2, arg3) end

function BaseElement:Remove() end

function BaseElement:SetActArea() end

---@param arg1 Vector3
function BaseElement:SetPostion(arg1) end

---@param arg1 string
---@return Signal?
function BaseElement:getSignal(arg1) end
