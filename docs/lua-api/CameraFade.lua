---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CameraFade: Component
---@field CurrentScreenOverlayColor Color
CameraFade = {}

function CameraFade:Die() end

---@param arg1 Color
function CameraFade:SetColor(arg1) end

---@param arg1 Color
function CameraFade:SetScreenOverlayColor(arg1) end

---@param arg1 number
function CameraFade:TweenOut(arg1) end

---@param arg1 Color
---@param arg2 number
function CameraFade:TweenTo(arg1, arg2) end
