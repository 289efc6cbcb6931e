---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class UI3dObjectCameraData
---@field adaptUI boolean
---@field depth integer
---@field designModelSize number
---@field isAdaptModel boolean
---@field size number
---@overload fun(): UI3dObjectCameraData
---@overload fun(arg1: number): UI3dObjectCameraData
UI3dObjectCameraData = {}

---@return UI3dObjectCameraData
---@overload fun(arg1: number): UI3dObjectCameraData
function UI3dObjectCameraData.New() end
