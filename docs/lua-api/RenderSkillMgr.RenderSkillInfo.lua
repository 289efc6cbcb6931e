---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RenderSkillMgr.RenderSkillInfo
---@field Character NBFightCharacter read-only
---@field Effect NBU3dEffect read-only
---@field Fade boolean read-only
---@field FadeTime integer
---@field Init boolean
---@field OldEffectLayer integer
---@field RenderAlphas Color[]
---@field Renders Renderer[]
---@field WeaponEffect NBU3dEffect read-only
RenderSkillMgr.RenderSkillInfo = {}
