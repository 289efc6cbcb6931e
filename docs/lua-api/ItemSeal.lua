---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ItemSeal: Component
ItemSeal = {}

---@param arg1 integer
function ItemSeal:OnClick(arg1) end
