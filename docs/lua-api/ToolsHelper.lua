---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ToolsHelper
ToolsHelper = {}

---@param arg1 integer
---@return integer
function ToolsHelper.GetLowModelId(arg1) end
