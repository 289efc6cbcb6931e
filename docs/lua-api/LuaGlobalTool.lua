---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class LuaGlobalTool
---@overload fun(): LuaGlobalTool
LuaGlobalTool = {}

---@return LuaGlobalTool
function LuaGlobalTool.New() end

---@return boolean
function LuaGlobalTool:isEditor() end
