---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBTriggerArtist: Component
---@field behaviour NBTriggerBehaviour?
---@field luaTable table
---@field luaTableName string
---@field newLuaTable string
NBTriggerArtist = {}

---@param arg1 Collider
function NBTriggerArtist:NBOnTriggerEnter(arg1) end

---@param arg1 Collider
function NBTriggerArtist:NBOnTriggerExit(arg1) end

---@param arg1 Collider
function NBTriggerArtist:NBOnTriggerStay(arg1) end
