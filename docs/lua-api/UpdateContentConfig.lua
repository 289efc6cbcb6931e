---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class UpdateContentConfig: NBConfig
---@field instance UpdateContentConfig static, read-only
UpdateContentConfig = {}

---@return string
function UpdateContentConfig:GetRollUpdateContent() end

---@param arg1 string
---@return string
function UpdateContentConfig:GetStaticUpdateContent(arg1) end

---@return Routine|function
function UpdateContentConfig:LoadConfig() end
