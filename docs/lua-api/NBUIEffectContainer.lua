---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBUIEffectContainer: Component
---@field effect NBU3dEffect
---@field loadedFunc fun(arg1: NBU3dEffect)
---@field onEffectPlayOver fun()
---@field parentComponent NBLuaWindow?
NBUIEffectContainer = {}

---@param arg1 NBU3dEffect
function NBUIEffectContainer:AddLoadHandle(arg1) end

---@param arg1 integer
---@param arg2? fun()
---@param arg3? fun(arg1: NBU3dEffect)
function NBUIEffectContainer:Play(arg1, arg2, arg3) end

function NBUIEffectContainer:RemoveEffect() end

---@param arg1 integer
function NBUIEffectContainer:SetDeep(arg1) end
