---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class ItemSplit: Component
---@field SplitItemCount integer
---@field SrcItemIndex integer
ItemSplit = {}

---@param arg1 integer
function ItemSplit:OnClick(arg1) end
