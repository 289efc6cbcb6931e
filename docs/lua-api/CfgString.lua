---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class CfgString
---@field Content string
---@field ID integer
---@overload fun(): CfgString
CfgString = {}

CfgString._KEY_Content = "Content"
CfgString._KEY_ID = "ID"

---@return integer
function CfgString:GetKey1() end

---@return CfgString
function CfgString.New() end
