---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBApplication: Component
---@field ScaleRate number read-only
---@field alertlayer DisplayObjectContainer?
---@field alwayslayer DisplayObjectContainer?
---@field baselayer DisplayObjectContainer?
---@field defaultGraphicTexture Texture
---@field headlayer DisplayObjectContainer?
---@field popuplayer DisplayObjectContainer?
---@field removelayer DisplayObjectContainer?
---@field root Entity?
---@field uiCamera Camera?
NBApplication = {}

function NBApplication:CalculateScale() end

function NBApplication:Init() end
