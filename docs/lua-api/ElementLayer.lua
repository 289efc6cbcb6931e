---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ElementLayer: NBU3dObject
ElementLayer = {}

---@param arg1 BaseElement
function ElementLayer:AddElement(arg1) end

---@param arg1? Transform
function ElementLayer:AddToStage(arg1) end

function ElementLayer:ClearRemoves() end

---@param arg1 integer
---@return BaseElement
function ElementLayer:GetElement(arg1) end

function ElementLayer:RemoveAllElement() end

---@param arg1 BaseElement
function ElementLayer:RemoveElement(arg1) end
