---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class TcpPeer1: TcpNetService
TcpPeer1 = {}

---@param arg1 integer
---@param arg2? fun(arg1: NetPacket)
---@overload fun(self: TcpPeer1, arg1: integer, arg2: integer, arg3?: fun(arg1: NetPacket))
function TcpPeer1:MapHandle(arg1, arg2) end

---@param arg1 NetPacket
function TcpPeer1:ProcessPacket(arg1) end

---@param arg1 integer
---@param arg2 integer
---@param arg3? string
---@param arg4? fun(arg1: string)
---@return boolean
function TcpPeer1:SendPacket1(arg1, arg2, arg3, arg4) end

---@param arg1 integer
function TcpPeer1:UnMapHandle(arg1) end

function TcpPeer1:UnMapHandleAll() end
