---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class TextureHelper
TextureHelper = {}

---@param arg1 string
---@param arg2 string
---@param arg3 boolean
---@param arg4? fun(arg1: string)
function TextureHelper.CopyStreamImg(arg1, arg2, arg3, arg4) end

---@param arg1 integer
---@param arg2 string
---@param arg3 string
---@param arg4 boolean
---@param arg5? fun(arg1: string)
---@overload fun(arg1: Texture, arg2: string, arg3: string, arg4: boolean, arg5?: fun(arg1: string))
function TextureHelper.SaveToLocal(arg1, arg2, arg3, arg4, arg5) end
