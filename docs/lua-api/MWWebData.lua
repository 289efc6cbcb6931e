---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class MWWebData
---@field RequestType MWWebRequestType read-only
---@field URL string read-only
MWWebData = {}

---@return boolean
function MWWebData:IsRefused() end
