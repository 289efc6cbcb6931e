---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RetryOper: TimeoutOper
---@field maxRetry integer
---@field retry integer
---@overload fun(): RetryOper
RetryOper = {}

---@return RetryOper
function RetryOper.New() end
