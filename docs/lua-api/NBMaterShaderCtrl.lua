---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBMaterShaderCtrl: Component
---@field bXEffect boolean
---@field needUpdate boolean
---@field renderers Renderer[]
---@field type ShaderType
NBMaterShaderCtrl = {}

---@param arg1 Shader
---@param arg2 string
function NBMaterShaderCtrl:SetShader(arg1, arg2) end

function NBMaterShaderCtrl:SetXEffectShader() end
