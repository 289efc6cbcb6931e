---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class TDynamicElement: BaseElement
---@field bLoadOver boolean
---@field displayid integer
---@overload fun(arg1: integer, arg2: integer): TDynamicElement
TDynamicElement = {}

---@param arg1 NBU3dEffect
function TDynamicElement:AddLoadHandle(arg1) end

---@param arg1? boolean
function TDynamicElement:Destroy(arg1) end

---@return NBU3dEffect
function TDynamicElement:GetDisplayerAni() end

---@param arg1? Collider
---@param arg2? any
function TDynamicElement:NBOnTriggerEnter(arg1, arg2) end

---@param arg1? Collider
---@param arg2? any
function TDynamicElement:NBOnTriggerExit(arg1, arg2) end

---@param arg1? Collider
---@param arg2? any
function TDynamicElement:NBOnTriggerStay(arg1, arg2) end

---@param arg1 integer
---@param arg2 integer
---@return TDynamicElement
function TDynamicElement.New(arg1, arg2) end

---@param arg1 EBehaviourType
function TDynamicElement:SetClickListener(arg1) end
