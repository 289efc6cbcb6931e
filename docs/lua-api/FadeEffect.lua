---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FadeEffect: Component
---@field AlphaIEnumerator RoutineHandle
---@field CurAlpha number read-only
---@field OnFadeComplete Signal read-only
---@field OnFadeEffectFinsh fun(arg1: FadeEffect?, arg2: boolean)
---@field mShader Shader
---@field m_CanUse boolean read-only
---@field m_FadeList Material[]
---@field m_IgnoreNode Transform[]
---@field m_IsFadeIn boolean
---@field newShaderPath string
FadeEffect = {}

---@param arg1? Transform
function FadeEffect:AddIgnoreNodeList(arg1) end

---@param arg1 number
function FadeEffect:FadeIn(arg1) end

---@param arg1 number
---@param arg2 boolean
function FadeEffect:FadeOut(arg1, arg2) end

function FadeEffect:Init() end

---@param arg1 number
function FadeEffect:SetAlpha(arg1) end

---@param arg1? Material
---@param arg2 number
function FadeEffect:SetMaterialColorAlpha(arg1, arg2) end

---@param arg1 Material
---@param arg2 Material
function FadeEffect:SetMaterialInfo(arg1, arg2) end

function FadeEffect:StopFade() end
