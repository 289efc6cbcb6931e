---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBLinkLabel: Text, Component
NBLinkLabel = {}

---@param arg1? fun(arg1: string)
function NBLinkLabel:AddHrefClickListener(arg1) end

---@param arg1? fun(arg1: string)
function NBLinkLabel:RemoveHrefClickListener(arg1) end
