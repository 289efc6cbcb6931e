---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Camera: Component
---@field Aspect number read-only
---@field Main Camera? static, read-only
---@field PixelSize Vector2 read-only
Camera = {}

---@param arg1 Vector2
---@return Ray
function Camera:ScreenRay(arg1) end

---@param arg1 Vector3
---@return Vector3
function Camera:ScreenToWorld(arg1) end

---@param arg1 Vector2
---@return Ray
function Camera:ViewportRay(arg1) end

---@param arg1 Vector3
---@return Vector3
function Camera:ViewportToWorld(arg1) end

---@param arg1 Vector3
---@return Vector3
function Camera:WorldToScreen(arg1) end

---@param arg1 Vector3
---@return Vector3
function Camera:WorldToViewport(arg1) end
