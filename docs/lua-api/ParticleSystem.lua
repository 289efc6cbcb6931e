---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ParticleSystem: Component
---@field IsPlaying boolean read-only
ParticleSystem = {}

function ParticleSystem:Clear() end

---@param arg1 integer
function ParticleSystem:Emit(arg1) end

function ParticleSystem:Play() end

function ParticleSystem:Stop() end
