---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ByteBuffer
---@field target NetPacket? read-only
ByteBuffer = {}

---@param arg1 integer
---@return ByteBuffer
---@overload fun(arg1: string): ByteBuffer
function ByteBuffer.Allocate(arg1) end

function ByteBuffer:DiscardReadBytes() end

function ByteBuffer:Dispose() end

---@return integer
function ByteBuffer:GetCapacity() end

function ByteBuffer:MarkReaderIndex() end

function ByteBuffer:MarkWriterIndex() end

---@param arg1 string
---@param arg2 integer
---@param arg3 integer
---@return string
function ByteBuffer:ReadBytes(arg1, arg2, arg3) end

---@return integer
function ByteBuffer:ReadableBytes() end

function ByteBuffer:ResetReaderIndex() end

function ByteBuffer:ResetWriterIndex() end

---@param arg1 integer
function ByteBuffer:SetReaderIndex(arg1) end

---@return string
function ByteBuffer:ToArray() end

---@param arg1 number
function ByteBuffer:WriteFloat(arg1) end

---@param arg1 integer|string
function ByteBuffer:WriteLong(arg1) end

---@param arg1 integer|string
function ByteBuffer:WriteUlong(arg1) end

---@return integer
function ByteBuffer:readByte() end

---@return string
---@overload fun(self: ByteBuffer, arg1: integer): string
---@overload fun(self: ByteBuffer, arg1: integer, arg2: integer): string
function ByteBuffer:readBytes() end

---@return number
function ByteBuffer:readDouble() end

---@return number
function ByteBuffer:readFloat() end

---@return integer
function ByteBuffer:readInt() end

---@return integer|string
function ByteBuffer:readLong() end

---@return integer
function ByteBuffer:readShort() end

---@return string
function ByteBuffer:readString() end

---@return integer
function ByteBuffer:readUShort() end

---@return integer
function ByteBuffer:readUint() end

---@return integer|string
function ByteBuffer:readUlong() end

---@param arg1? ByteBuffer
function ByteBuffer:write(arg1) end

---@param arg1 integer
function ByteBuffer:writeByte(arg1) end

---@param arg1 string
---@overload fun(self: ByteBuffer, arg1: string, arg2: integer)
---@overload fun(self: ByteBuffer, arg1: string, arg2: integer, arg3: integer)
function ByteBuffer:writeBytes(arg1) end

---@param arg1 number
function ByteBuffer:writeDouble(arg1) end

---@param arg1 integer
function ByteBuffer:writeInt(arg1) end

---@param arg1 integer
function ByteBuffer:writeShort(arg1) end

---@param arg1 string
function ByteBuffer:writeString(arg1) end

---@param arg1 integer
function ByteBuffer:writeUShort(arg1) end

---@param arg1 integer
function ByteBuffer:writeUint(arg1) end
