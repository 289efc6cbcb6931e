---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class Template: Asset
---@field Root Entity read-only
Template = {}

---@param arg1? Entity
---@return Entity
function Template:Instantiate(arg1) end
