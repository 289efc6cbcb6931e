---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SDKData
---@field CmdType integer
---@field IsLogining boolean
---@field Password string
---@field ServerName string
---@field UID string
---@overload fun(): SDKData
SDKData = {}

function SDKData:Exit() end

---@return SDKData
function SDKData.New() end
