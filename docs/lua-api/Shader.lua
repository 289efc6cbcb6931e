---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Shader: Asset
---@field MaximumDetail integer
Shader = {}

---@param arg1 string
---@return Shader
function Shader.Find(arg1) end
