---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class GuideHighlightMask: Image, Component
GuideHighlightMask = {}

function GuideHighlightMask:DoUpdate() end

---@param arg1 Vector2
---@param arg2 Camera
---@return boolean
function GuideHighlightMask:IsRaycastLocationValid(arg1, arg2) end
