---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBLuaGridRender: NBGridRender, Component
---@field luaTable table
---@field luaTableString string
NBLuaGridRender = {}

function NBLuaGridRender:OnDestory() end
