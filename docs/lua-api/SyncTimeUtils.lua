---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SyncTimeUtils
---@field CurTime integer read-only
---@field Frame integer read-only
---@field LogicInterval integer read-only
---@field RenderInterval integer read-only
SyncTimeUtils = {}
