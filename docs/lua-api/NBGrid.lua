---@meta
-- Written by the build target lua_stubs from what the client binds: change the bindings, not this file.

---@class NBGrid: Widget, Component
---@field AllowSwitchOff boolean
---@field DataList NBGridDataList
---@field ItemRenders NBGridRender[] read-only
---@field Resolution Vector2
---@field SelectedData any read-only
---@field SelectedList any[] read-only
---@field alwaysItemize boolean
---@field autoSelectFirst boolean
---@field horizonPos number
---@field isItemize boolean
---@field itemRender NBGridRender?
---@field itemizeCount integer
---@field multipleSelect boolean
---@field onItemClick fun(arg1: any)
---@field onItemLongPress fun(arg1: any)
---@field onItemSelected fun(arg1: any)
---@field onItemUnSelected fun(arg1: any)
---@field onLoadOver fun()
---@field useClickEvent boolean
---@field useLongPressEvent boolean
---@field useLoopItems boolean
---@field useSelect boolean
---@field useToggle boolean
---@field verticalPos number
---@field waitLoaded boolean
NBGrid = {}

---@param arg1 integer
---@param arg2 boolean
function NBGrid:Enable(arg1, arg2) end

---@param arg1? any
function NBGrid:Remove(arg1) end

function NBGrid:ResetItemRender() end

---@param arg1 boolean
---@overload fun(self: NBGrid, arg1: integer)
function NBGrid:ResetScrollPosition(arg1) end

---@param arg1? any
function NBGrid:Select(arg1) end

---@param arg1 integer
function NBGrid:SelectAt(arg1) end

---@param arg1? NBGridRender
function NBGrid:SetItemRender(arg1) end

---@param arg1? any
function NBGrid:UnSelect(arg1) end

function NBGrid:UnSelectAll() end

---@param arg1 integer
function NBGrid:UnSelectAt(arg1) end

---@param arg1? boolean
function NBGrid:UpdateView(arg1) end
