---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class DisplayObjectContainer: DisplayObject, Component
---@field numChildren integer read-only
---@field startRenderDeep integer
DisplayObjectContainer = {}

---@param arg1? DisplayObject
function DisplayObjectContainer:AddChild(arg1) end

---@param arg1? DisplayObject
---@param arg2? DisplayObject
function DisplayObjectContainer:AddChildAfter(arg1, arg2) end

---@param arg1? DisplayObject
---@param arg2 integer
function DisplayObjectContainer:AddChildAt(arg1, arg2) end

---@param arg1? DisplayObject
---@return boolean
function DisplayObjectContainer:Contains(arg1) end

---@return BaseWindow?
function DisplayObjectContainer:GetBelongWindow() end

---@param arg1 integer
---@return DisplayObject?
function DisplayObjectContainer:GetChildByIndex(arg1) end

---@param arg1? DisplayObject
---@return integer
function DisplayObjectContainer:GetTargetDeep(arg1) end

---@param arg1? DisplayObject
function DisplayObjectContainer:RemoveChild(arg1) end
