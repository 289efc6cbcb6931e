---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PostEffectBase: Component
---@field _Material Material read-only
PostEffectBase = {}
