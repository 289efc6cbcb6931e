---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class WaitWinData
---@field delay integer
---@field des string
---@field imediate boolean
---@overload fun(arg1: string, arg2: integer, arg3: boolean): WaitWinData
WaitWinData = {}

---@param arg1 string
---@param arg2 integer
---@param arg3 boolean
---@return WaitWinData
function WaitWinData.New(arg1, arg2, arg3) end
