---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWWebResponse
---@field ErrorTextId integer static, read-only
---@field msg string read-only
---@field requestType MWWebRequestType read-only
---@field status string read-only
MWWebResponse = {}

---@return string
function MWWebResponse.ERR_STR() end
