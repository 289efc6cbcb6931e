---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class AnimationClip: Asset
---@field FrameRate number read-only
---@field Length number read-only
---@field WrapMode WrapMode read-only
AnimationClip = {}

---@param arg1 Entity
---@param arg2 number
function AnimationClip:Sample(arg1, arg2) end
