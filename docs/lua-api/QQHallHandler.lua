---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class QQHallHandler: Component
---@field Appid string read-only
---@field Appkey string read-only
---@field CommandLine string read-only
---@field CommandLineArgs string[] read-only
---@field Openid string read-only
---@field Openkey string read-only
---@field Pfkey string read-only
---@field Port integer read-only
---@field Signkey string read-only
---@field bDebug boolean
QQHallHandler = {}

function QQHallHandler:Close() end

---@param arg1 string
---@param arg2 string
---@param arg3 integer
function QQHallHandler.HandleLog(arg1, arg2, arg3) end

function QQHallHandler:ReConnect() end

---@param arg1 table<string, string>
---@overload fun(arg1: string)
function QQHallHandler.SendMessageToHall(arg1) end

function QQHallHandler:finalize() end
