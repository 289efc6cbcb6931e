---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class UI3dObjectCanvasMgr
---@field Instance UI3dObjectCanvasMgr static, read-only
UI3dObjectCanvasMgr = {}

---@param arg1 UI3dObjectCanvas
---@param arg2 SingleUI3dObjectData
---@return NBU3dObject
function UI3dObjectCanvasMgr:AddUI3dObject(arg1, arg2) end

---@param arg1 SingleUI3dObjectData[]
---@param arg2 UI3dObjectCameraData
---@return UI3dObjectCanvas
---@overload fun(self: UI3dObjectCanvasMgr, arg1: UI3dObjectCameraData): UI3dObjectCanvas
function UI3dObjectCanvasMgr:NewObjectCanvas(arg1, arg2) end
