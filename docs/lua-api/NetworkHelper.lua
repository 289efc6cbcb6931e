---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NetworkHelper
---@field GameSocket TcpPeer1 static, read-only
---@field LoginSocket TcpPeer static, read-only
---@field UpdateSocket TcpPeer static, read-only
NetworkHelper = {}

NetworkHelper.NET_TIME_INTERVAL = 40

---@param arg1 NetService
---@param arg2 string
---@param arg3 integer
---@param arg4? fun()
---@param arg5? fun(arg1: integer, arg2: string)
function NetworkHelper.ConnectServer(arg1, arg2, arg3, arg4, arg5) end

---@param arg1 NetService
---@param arg2? boolean
function NetworkHelper.DisconnectServer(arg1, arg2) end

---@param arg1 NetService
---@return boolean
function NetworkHelper.IsConnect(arg1) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@param arg4 string
function NetworkHelper.LogRecMessage(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@param arg4 string
function NetworkHelper.LogSendMessage(arg1, arg2, arg3, arg4) end

---@param arg1 TcpPeer
---@param arg2 integer
---@param arg3? fun(arg1: NetPacket)
function NetworkHelper.MapHandle(arg1, arg2, arg3) end

---@param arg1 TcpNetService
---@param arg2? fun()
---@param arg3? fun(arg1: integer, arg2: string)
function NetworkHelper.ReconnectServer(arg1, arg2, arg3) end

---@param arg1 NetService
---@param arg2? fun()
function NetworkHelper.RegistCloseHandle(arg1, arg2) end

---@param arg1 TcpPeer
---@param arg2 integer
---@param arg3 ByteBuffer
---@param arg4? fun(arg1: string)
---@param arg5 string
function NetworkHelper.Send(arg1, arg2, arg3, arg4, arg5) end

function NetworkHelper.SendReconnectMsg() end

---@param arg1 integer
---@param arg2 ByteBuffer
---@param arg3? string
---@overload fun(arg1: integer, arg2: integer, arg3?: string)
function NetworkHelper.SendToGame(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 ByteBuffer
---@param arg3 string
function NetworkHelper.SendToLogin(arg1, arg2, arg3) end

---@param arg1 integer
---@param arg2 ByteBuffer
---@param arg3 string
function NetworkHelper.SendToUpdate(arg1, arg2, arg3) end

function NetworkHelper.Tick() end

---@param arg1? any
function NetworkHelper.WriteLog(arg1) end
