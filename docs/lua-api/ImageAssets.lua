---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ImageAssets: Component
---@field Assets Sprite[]
---@field KeepSize boolean
---@field UseNativeSize boolean
---@field curAssetValue integer
---@field image Image? read-only
---@field range number
---@field rect LayoutRect? read-only
ImageAssets = {}

---@param arg1 integer
function ImageAssets:SetImageValue(arg1) end
