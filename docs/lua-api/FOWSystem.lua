---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class FOWSystem: Component
---@field blendFactor number read-only
---@field blurIterations integer
---@field elapsed number read-only
---@field enableDebug boolean
---@field enableFog boolean
---@field enableRender boolean
---@field enableSystem boolean
---@field instance FOWSystem static, read-only
---@field radiusOffsetX integer
---@field radiusOffsetY integer
---@field texture Texture read-only
---@field textureBlendTime number
---@field textureSaveTime number
---@field textureSize integer
---@field updateFrequency number
---@field worldSize number
FOWSystem = {}

---@param arg1 FOWRevealer
function FOWSystem.AddRevealer(arg1) end

function FOWSystem:Dispose() end

---@return boolean
function FOWSystem.DudgeUnLoadCache() end

function FOWSystem:Init() end

---@param arg1 Vector3
---@return boolean
function FOWSystem:IsExplored(arg1) end

---@param arg1 Vector3
---@return boolean
function FOWSystem:IsVisible(arg1) end

---@param arg1 FOWRevealer
function FOWSystem.RemoveRevealer(arg1) end

function FOWSystem:RenderImmediately() end

function FOWSystem:Startup() end
