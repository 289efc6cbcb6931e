---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBCharaLightEffect: Component
---@field LightDir Vector4
---@field daytimeRim Color
---@field duskRim Color
---@field isReceive boolean
---@field luaTable table
---@field materials Material[]
---@field nightRim Color
---@field resetvalues boolean
NBCharaLightEffect = {}

function NBCharaLightEffect:ChangeMaterialColor() end
