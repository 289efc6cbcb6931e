---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class DebuggerTool: Component
---@field index integer
DebuggerTool = {}

---@param arg1 string
---@param arg2 any[]
---@return any
function DebuggerTool:CallFunc(arg1, arg2) end

---@param arg1 string
---@param arg2 any[]
---@return any[]
function DebuggerTool:CallLuaFunc(arg1, arg2) end

---@param arg1 string
---@return any
function DebuggerTool:CheckType(arg1) end

---@param arg1 string
---@return any[]
function DebuggerTool:GetObjectArgs(arg1) end

---@param arg1 string
---@return any[]
function DebuggerTool:GetObjectArgsWithType(arg1) end
