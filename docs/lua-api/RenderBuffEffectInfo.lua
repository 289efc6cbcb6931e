---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RenderBuffEffectInfo
---@field Effect NBU3dEffect read-only
---@field EffectId integer read-only
---@field Fade boolean read-only
---@field FadeTime integer
---@field RenderAlphas Color[]
---@field Renders Renderer[]
---@field Times integer
RenderBuffEffectInfo = {}
