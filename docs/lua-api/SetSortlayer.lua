---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class SetSortlayer: Component
---@field isChangeChild boolean
---@field sortingOrder integer
SetSortlayer = {}

---@param arg1 integer
function SetSortlayer:SetDeep(arg1) end
