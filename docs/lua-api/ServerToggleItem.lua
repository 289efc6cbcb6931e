---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ServerToggleItem
---@field End integer read-only
---@field Index integer read-only
---@field IsOn boolean
---@field Start integer read-only
---@field Type ServerToggleType read-only
ServerToggleItem = {}

function ServerToggleItem:Destroy() end

---@param arg1 integer
function ServerToggleItem:SetDeep(arg1) end
