---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class AudioClip: Asset
---@field Length number read-only
AudioClip = {}
