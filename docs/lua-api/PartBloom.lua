---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PartBloom: Component
---@field BloomMat Material
---@field BloomShader Shader
---@field UseBloom boolean
---@field bloomColor Color
---@field bloomFactor number
---@field blurNum integer
---@field cameraRenderTex RenderTexture
---@field colorThreshold Color
---@field mainCamera Camera?
---@field samplerRadius number
---@field samplerScale number
PartBloom = {}
