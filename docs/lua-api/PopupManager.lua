---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PopupManager
---@field instance PopupManager static, read-only
PopupManager = {}

function PopupManager:ClearAllPopup() end

---@return NBQueue
function PopupManager:GetPopQueue() end

---@param arg1? DisplayObject
---@param arg2? DisplayObject
---@param arg3? boolean
---@param arg4? string
---@param arg5? NBQueue
---@return DisplayObject?
function PopupManager:QueuePopup(arg1, arg2, arg3, arg4, arg5) end

---@param arg1? DisplayObjectContainer
---@param arg2? DisplayObjectContainer
function PopupManager:Register(arg1, arg2) end

---@param arg1? DisplayObject
function PopupManager:RemovPopup(arg1) end

---@param arg1? DisplayObject
---@param arg2? DisplayObject
---@param arg3? boolean
---@param arg4? string
---@return DisplayObject?
function PopupManager:ShowPopup(arg1, arg2, arg3, arg4) end
