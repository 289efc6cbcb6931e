---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class StringHelper
StringHelper = {}

---@param arg1 string
---@return string
---@overload fun(arg1: string, arg2: integer, arg3: integer): string
function StringHelper.BytesToString(arg1) end

---@param arg1 string
---@return string
function StringHelper.EscapeURL(arg1) end

---@param arg1 string
---@param ... any
---@return string
function StringHelper.Format(arg1, ...) end

---@param arg1 string
---@return string
function StringHelper.FromBase64String(arg1) end

---@param arg1 integer
---@return string
function StringHelper.GetCfgStringContent(arg1) end

---@param arg1 string
---@return string
function StringHelper.GetMD5Name(arg1) end

---@param arg1 string
---@return string
function StringHelper.ParseText(arg1) end

---@param arg1 string
---@return string
---@overload fun(arg1: string, arg2: integer, arg3: integer): string
function StringHelper.StringToBytes(arg1) end

---@param arg1 string
---@param arg2? boolean
---@return string
---@overload fun(arg1: string, arg2: integer, arg3: integer, arg4?: boolean): string
function StringHelper.ToBase64String(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@return string
function StringHelper.ToBase64hmac(arg1, arg2) end
