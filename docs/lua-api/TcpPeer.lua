---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class TcpPeer: TcpNetService
TcpPeer = {}

---@param arg1 integer
---@param arg2? fun(arg1: NetPacket)
function TcpPeer:MapHandle(arg1, arg2) end

---@param arg1 NetPacket
function TcpPeer:ProcessPacket(arg1) end

---@param arg1 integer
function TcpPeer:UnMapHandle(arg1) end

function TcpPeer:UnMapHandleAll() end
