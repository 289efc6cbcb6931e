---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Color
---@field Black Color static, read-only
---@field Blue Color static, read-only
---@field Clear Color static, read-only
---@field Green Color static, read-only
---@field Grey Color static, read-only
---@field Red Color static, read-only
---@field White Color static, read-only
---@field Yellow Color static, read-only
---@field a number
---@field b number
---@field g number
---@field r number
---@overload fun(arg1?: number, arg2?: number, arg3?: number, arg4?: number): Color
Color = {}

---@return Color
function Color:Clone() end

---@param arg1 integer
---@param arg2 integer
---@param arg3 integer
---@param arg4? integer
---@return Color
function Color.FromBytes(arg1, arg2, arg3, arg4) end

---@param arg1 Color
---@param arg2 Color
---@param arg3 number
---@return Color
function Color.Lerp(arg1, arg2, arg3) end

---@param arg1? number
---@param arg2? number
---@param arg3? number
---@param arg4? number
---@return Color
function Color.New(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@return Color?
function Color.Parse(arg1) end

---@return string
function Color:ToString() end

---@param arg1 number
---@return Color
function Color:WithAlpha(arg1) end

---@param arg1 Color
---@return Color
function Color:__add(arg1) end

---@param arg1 Color
---@return boolean
function Color:__eq(arg1) end

---@param arg1 number
---@return Color
---@overload fun(self: Color, arg1: Color): Color
---@overload fun(arg1: number, arg2: Color): Color
function Color:__mul(arg1) end

---@param arg1 Color
---@return Color
function Color:__sub(arg1) end
