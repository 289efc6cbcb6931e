---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class LuaProtoBufData
---@field Length integer|string static, read-only
---@field data string static
LuaProtoBufData = {}
