---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class GaussianBlur: PostEffectBase, Component
---@field BlurRadius number
---@field downSample integer
---@field iteration integer
GaussianBlur = {}
