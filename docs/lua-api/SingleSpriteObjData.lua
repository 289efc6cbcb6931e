---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SingleSpriteObjData: SingleUI3dObjectData
---@field height integer
---@field isMakePixelPerfect boolean
---@field isUseResoureSprite boolean
---@field sprite Image?
---@field spriteName string
---@field width integer
---@overload fun(arg1: integer, arg2: string, arg3: integer, arg4: integer, arg5: boolean, arg6: EUIAnchor, arg7: boolean, arg8: Vector3, arg9: Vector3, arg10: Vector3): SingleSpriteObjData
---@overload fun(arg1?: Image, arg2: integer, arg3: integer, arg4: boolean, arg5: EUIAnchor, arg6: boolean, arg7: Vector3, arg8: Vector3, arg9: Vector3): SingleSpriteObjData
SingleSpriteObjData = {}

---@param arg1 integer
---@param arg2 string
---@param arg3 integer
---@param arg4 integer
---@param arg5 boolean
---@param arg6 EUIAnchor
---@param arg7 boolean
---@param arg8 Vector3
---@param arg9 Vector3
---@param arg10 Vector3
---@return SingleSpriteObjData
---@overload fun(arg1?: Image, arg2: integer, arg3: integer, arg4: boolean, arg5: EUIAnchor, arg6: boolean, arg7: Vector3, arg8: Vector3, arg9: Vector3): SingleSpriteObjData
function SingleSpriteObjData.New(arg1, arg2, arg3, arg4, arg5, arg6, arg7, arg8, arg9, arg10) end
