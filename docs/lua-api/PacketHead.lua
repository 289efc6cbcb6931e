---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class PacketHead
---@field Bytes string read-only
---@field Command integer read-only
---@field Length integer read-only
---@field SCommand integer
---@field head integer read-only
---@overload fun(arg1: boolean, arg2: integer, arg3: integer): PacketHead
PacketHead = {}

---@param arg1 boolean
---@param arg2 integer
---@param arg3 integer
---@return PacketHead
function PacketHead.New(arg1, arg2, arg3) end
