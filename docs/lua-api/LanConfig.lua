---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class LanConfig: NBConfig
---@field CurLanguage string
---@field instance LanConfig static, read-only
LanConfig = {}

---@return Routine|function
function LanConfig:ChangeLanResource() end

function LanConfig:Init() end

function LanConfig:InitLocalDefaultLan() end

---@return Routine|function
function LanConfig:LoadConfig() end
