---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class RenderTexture: Texture
---@overload fun(arg1: integer, arg2: integer): RenderTexture
RenderTexture = {}

---@param arg1 integer
---@param arg2 integer
---@return RenderTexture
function RenderTexture.New(arg1, arg2) end
