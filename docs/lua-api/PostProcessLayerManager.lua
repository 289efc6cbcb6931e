---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PostProcessLayerManager
---@field Instance PostProcessLayerManager static, read-only
PostProcessLayerManager = {}

function PostProcessLayerManager:Init() end

---@param arg1? PostProcessLayerItem
---@param arg2 boolean
function PostProcessLayerManager:SetItemEnable(arg1, arg2) end

---@param arg1? Camera
---@param arg2 boolean
function PostProcessLayerManager:SetItemEnableByCamera(arg1, arg2) end

---@param arg1 boolean
function PostProcessLayerManager:SetPostProcessEnable(arg1) end
