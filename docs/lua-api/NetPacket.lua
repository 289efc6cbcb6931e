---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NetPacket
---@field Bytes ByteBuffer read-only
---@field ClientParm any
---@field Head PacketHead read-only
---@field Message string read-only
---@field data any read-only
---@overload fun(arg1: PacketHead, arg2: string): NetPacket
NetPacket = {}

---@param arg1 PacketHead
---@param arg2 string
---@return NetPacket
function NetPacket.New(arg1, arg2) end
