---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class StrMessageData
---@field strMsg string
---@field strType string
---@field strUrl string
---@field tryCount integer
---@overload fun(): StrMessageData
StrMessageData = {}

---@return StrMessageData
function StrMessageData.New() end
