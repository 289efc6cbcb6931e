---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBConfig
---@field IsLoadDone boolean read-only
---@field instance NBConfig static, read-only
---@field signal NBConfigSignal static, read-only
NBConfig = {}

---@param arg1 string
---@param arg2 boolean
function NBConfig:Close(arg1, arg2) end

---@param arg1 string
---@return boolean
function NBConfig:Flush(arg1) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 boolean
---@return boolean
function NBConfig:IsKeyExists(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 boolean
---@param arg3 boolean
---@param arg4 boolean
function NBConfig:Load(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 boolean
function NBConfig:Open(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@return (table<string, string>)?
function NBConfig:ReadSectionValues(arg1, arg2) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 boolean
---@return boolean
---@overload fun(self: NBConfig, arg1: string, arg2: string, arg3: string, arg4: number): number
---@overload fun(self: NBConfig, arg1: string, arg2: string, arg3: string, arg4: string): string
---@overload fun(self: NBConfig, arg1: string, arg2: string, arg3: string, arg4: integer[]): integer[]
---@overload fun(self: NBConfig, arg1: string, arg2: string, arg3: string, arg4: DateTime): DateTime
function NBConfig:ReadValue(arg1, arg2, arg3, arg4) end

---@param arg1 string
---@param arg2 string
---@param arg3 string
---@param arg4 boolean
---@overload fun(self: NBConfig, arg1: string, arg2: string, arg3: string, arg4: number)
---@overload fun(self: NBConfig, arg1: string, arg2: string, arg3: string, arg4: string)
---@overload fun(self: NBConfig, arg1: string, arg2: string, arg3: string, arg4: integer[])
---@overload fun(self: NBConfig, arg1: string, arg2: string, arg3: string, arg4: DateTime)
function NBConfig:WriteValue(arg1, arg2, arg3, arg4) end
