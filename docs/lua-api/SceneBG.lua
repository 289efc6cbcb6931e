---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SceneBG: Component
---@field Instance SceneBG? static, read-only
---@field TextureId integer read-only
---@field m_camera Camera?
---@field m_texture TextureAssets?
SceneBG = {}

---@return integer
function SceneBG:GetEffectID() end

---@param arg1 integer
function SceneBG:SetEffect(arg1) end

---@param arg1 boolean
function SceneBG:SetSceneCameraFlags(arg1) end

---@param arg1 integer
function SceneBG:SetTexture(arg1) end
