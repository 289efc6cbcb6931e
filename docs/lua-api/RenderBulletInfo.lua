---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RenderBulletInfo
---@field Effect NBU3dEffect read-only
---@field Fade boolean read-only
---@field FadeTime integer
---@field RenderAlphas Color[]
---@field Renders Renderer[]
---@field ScaleAdapters Component[]
---@field Self NBFightCharacter read-only
---@field State boolean
---@field Target NBFightCharacter read-only
---@field Times integer
RenderBulletInfo = {}
