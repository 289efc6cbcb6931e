---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Folders
---@field Cache string static, read-only
---@field Package string static, read-only
---@field Writable string static, read-only
Folders = {}
