---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class AnimationState
---@field Clip AnimationClip read-only
---@field IsPlaying boolean read-only
---@field Length number read-only
---@field Name string read-only
---@field speed number
---@field time number
---@field wrapMode WrapMode
AnimationState = {}
