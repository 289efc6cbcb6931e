---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBLuaWindow: BaseWindow, Component
---@field is3DView boolean
---@field luaTable table
---@field luaTransfer NBLuaTransfer read-only
NBLuaWindow = {}

---@param arg1 integer
function NBLuaWindow:OnRenderDeep(arg1) end

function NBLuaWindow:onAwake() end

function NBLuaWindow:onDestroy() end

function NBLuaWindow:onDisable() end

function NBLuaWindow:onEnable() end

function NBLuaWindow:onStart() end

function NBLuaWindow:onUpdate() end
