---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SingleTextureObjData: SingleUI3dObjectData
---@field height integer
---@field isMakePixelPerfect boolean
---@field isUseResoureTexture boolean
---@field texture Texture
---@field width integer
---@overload fun(arg1: integer, arg2: integer, arg3: integer, arg4: boolean, arg5: EUIAnchor, arg6: boolean, arg7: Vector3, arg8: Vector3, arg9: Vector3): SingleTextureObjData
---@overload fun(arg1: Texture, arg2: integer, arg3: integer, arg4: boolean, arg5: EUIAnchor, arg6: boolean, arg7: Vector3, arg8: Vector3, arg9: Vector3): SingleTextureObjData
SingleTextureObjData = {}

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@param arg4 boolean
---@param arg5 EUIAnchor
---@param arg6 boolean
---@param arg7 Vector3
---@param arg8 Vector3
---@param arg9 Vector3
---@return SingleTextureObjData
---@overload fun(arg1: Texture, arg2: integer, arg3: integer, arg4: boolean, arg5: EUIAnchor, arg6: boolean, arg7: Vector3, arg8: Vector3, arg9: Vector3): SingleTextureObjData
function SingleTextureObjData.New(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9) end
