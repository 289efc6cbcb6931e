---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBLuaComponent: NBComponent, Component
---@field luaTable table
---@field luaTableString string
---@field luaTransfer NBLuaTransfer read-only
NBLuaComponent = {}

---@param arg1 integer
function NBLuaComponent:OnRenderDeep(arg1) end

function NBLuaComponent:onAwake() end

function NBLuaComponent:onDestroy() end

function NBLuaComponent:onDisable() end

function NBLuaComponent:onEnable() end

function NBLuaComponent:onStart() end

function NBLuaComponent:onUpdate() end
