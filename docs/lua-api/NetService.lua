---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NetService
---@field ServiceState ENetServiceState read-only
---@field signals SocketSignalSet read-only
NetService = {}

NetService.MAX_CLIENT_PACKET_SIZE = 6144
NetService.MAX_SERVER_PACKET_WHOLE_SIZE = 10240
NetService.NET_DATA_BUFFER_SIZE = 65536
NetService.NET_RECV_BUFFER_SIZE = 4096
NetService.SOCKET_RECV_BUFFER_SIZE = 262144
NetService.SOCKET_SEND_BUFFER_SIZE = 262144

---@param arg1 integer
function NetService:ChangeEncryptCode(arg1) end

---@return boolean
function NetService:IsRunning() end

---@param arg1 string
function NetService:ReadPacketsFromNetData(arg1) end

---@param arg1? NetPacket
---@param arg2? fun(arg1: string)
---@return boolean
function NetService:SendData(arg1, arg2) end

---@param arg1 integer
---@param arg2 string
---@param arg3? fun(arg1: string)
---@return boolean
function NetService:SendPacket(arg1, arg2, arg3) end

---@param arg1 string
---@param arg2 integer
---@return boolean
function NetService:StartService(arg1, arg2) end

---@return boolean
function NetService:StopService() end

function NetService:Tick() end
