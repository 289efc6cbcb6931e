---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class WebRequest: Wait
---@field Bytes string read-only
---@field Error string read-only
---@field IsDone boolean read-only
---@field Progress number read-only
---@field Status integer read-only
---@field Url string read-only
WebRequest = {}

function WebRequest:Abort() end

---@param arg1 string
---@return WebRequest
function WebRequest.Get(arg1) end

---@param arg1 string
---@param arg2 string
---@param arg3? string
---@return WebRequest
---@overload fun(arg1: string, arg2: table<string, string>): WebRequest
function WebRequest.Post(arg1, arg2, arg3) end
