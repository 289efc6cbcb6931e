---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class OverseasBindReply: OverseasWebResponse
---@field code string read-only
---@field msg string read-only
OverseasBindReply = {}
