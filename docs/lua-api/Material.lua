---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Material: Asset
---@field Keywords string[]
---@field Queue integer
---@field Shader Shader
---@overload fun(arg1: string): Material
Material = {}

---@return Material
function Material:Clone() end

---@param arg1 Material
function Material:CopyPropertiesFrom(arg1) end

---@param arg1 string
---@return Color
function Material:GetColor(arg1) end

---@param arg1 string
---@return number
function Material:GetFloat(arg1) end

---@param arg1 string
---@return Texture
function Material:GetTexture(arg1) end

---@param arg1 string
---@return Vector4
function Material:GetVector(arg1) end

---@param arg1 string
---@return boolean
function Material:HasKeyword(arg1) end

---@param arg1 string
---@return boolean
function Material:HasProperty(arg1) end

---@param arg1 string
---@return Material
function Material.New(arg1) end

---@param arg1 string
---@param arg2 Color
function Material:SetColor(arg1, arg2) end

---@param arg1 string
---@param arg2 number
function Material:SetFloat(arg1, arg2) end

---@param arg1 string
---@param arg2 boolean
function Material:SetKeyword(arg1, arg2) end

---@param arg1 string
---@param arg2? Texture
function Material:SetTexture(arg1, arg2) end

---@param arg1 string
---@param arg2 Vector2
function Material:SetTextureOffset(arg1, arg2) end

---@param arg1 string
---@param arg2 Vector2
function Material:SetTextureScale(arg1, arg2) end

---@param arg1 string
---@param arg2 Vector4
function Material:SetVector(arg1, arg2) end
