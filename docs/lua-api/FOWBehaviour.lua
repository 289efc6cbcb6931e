---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FOWBehaviour: Component
---@field blurIterations integer
---@field enableFog boolean
---@field enableRender boolean
---@field enableSystem boolean
---@field radiusOffset integer
---@field textureBlendTime number
---@field updateFrequency number
FOWBehaviour = {}

function FOWBehaviour:OnDistory() end
