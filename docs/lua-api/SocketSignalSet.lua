---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SocketSignalSet: SignalSet
---@field close Signal read-only
---@field connect Signal read-only
---@field error Signal read-only, dispatches (integer, string)
---@field socketData Signal read-only, dispatches (NetPacket)
SocketSignalSet = {}
