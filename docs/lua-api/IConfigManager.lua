---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class IConfigManager
IConfigManager = {}

---@param arg1 string
---@param arg2 string
---@return boolean
function IConfigManager:Init(arg1, arg2) end

---@param arg1 string
---@return boolean
function IConfigManager:InitBinary(arg1) end

---@param arg1 string
function IConfigManager:WriteBinary(arg1) end

---@param arg1 string
function IConfigManager:WriteTxt(arg1) end
